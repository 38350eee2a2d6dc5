/*
 * Lets the user type a new index code for one goods item beside a searchable goods list. The
 * opener fills DetailsFormShow and then calls prepare(), which places the window, loads the list
 * and lowers the hub's SelectNewRow_From_ViewForms; confirm() raises it again. The code written
 * comes from the edit box and the item from DetailsFormShow, so the selected row serves only for
 * looking up and for the F2 and F5 keys.
 */
#include "goods/TForm_1GridStuff_4Shakhes.h"

#include "goods/GoodsIndexRows.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "hub/stock/StockServices.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kIndexOnly = 40054;

} // namespace

TForm_1GridStuff_4Shakhes::TForm_1GridStuff_4Shakhes(AccountHub &accounts, StockServices &stock,
                                                     KardexOpener kardex, QWidget *parent)
    : IndexEditorDialog({u"Ed_Shakhes"_s, u"شماره شاخص:"_s, u"name"_s}, parent), m_accounts(accounts), m_stock(stock),
      m_kardex(std::move(kardex))
{
    setObjectName(u"Form_1GridStuff_4Shakhes"_s);
    setWindowTitle(u"شاخص کالا"_s);
    grid()->setSearchPanelVisible(true);
    // Inactive goods are written in fuchsia.
    grid()->setItemDelegate(new GridRowDelegate(GridRowDelegate::inactiveRows(QColor(Qt::magenta), QColor()), grid()));
    grid()->setGridColumns({GoodsIndexRows::column(u"shakhes"_s, u"کالا|شاخص"_s, 90),
                            GoodsIndexRows::column(u"name"_s, u"کالا|نام"_s, 250),
                            GoodsIndexRows::column(u"NameUpOnly"_s, u"سرگروه"_s, 160)});
    // showCurrent() writes to labels that buildFacts() creates just below, so nothing may move the
    // current row before that call.
    connect(&rows(), &MemoryTable::currentChanged, this, &TForm_1GridStuff_4Shakhes::showCurrent);
    buildFacts();
}

void TForm_1GridStuff_4Shakhes::buildFacts()
{
    auto *facts = new QHBoxLayout;
    m_barcode = new QLabel(this);
    m_barcode->setObjectName(u"DBText_Barcode"_s);
    m_avgFee = new QLabel(this);
    m_avgFee->setObjectName(u"DBText_AvgFee"_s);
    facts->addWidget(new QLabel(u"بارکد :"_s, this));
    facts->addWidget(m_barcode, 1);
    facts->addWidget(new QLabel(u"ميانگين خريد :"_s, this));
    facts->addWidget(m_avgFee, 1);
    addBelowList(facts);
}

void TForm_1GridStuff_4Shakhes::narrowByIndex(const QString &typed)
{
    GoodsIndexRows::byIndex(rows(), typed);
}

void TForm_1GridStuff_4Shakhes::narrowByName(const QString &typed)
{
    GoodsIndexRows::byNameOrBarcode(rows(), typed);
}

void TForm_1GridStuff_4Shakhes::prepare()
{
    place();
    GoodsIndexRows::load(m_accounts.environment(), rows(), 0, false);
    clearEdits();
    // Lowered at each opening, so that a cancelled dialog can't be taken for a choice confirmed
    // earlier.
    m_accounts.SelectNewRow_From_ViewForms = false;
    showCurrent();
}

// Centred on the point the opener gave, inside the main form.
void TForm_1GridStuff_4Shakhes::place()
{
    const QWidget *main = parentWidget();
    const int mainWidth = main ? main->width() : 1366;
    const int mainHeight = main ? main->height() : 768;
    // Left_In is the horizontal centre: 600 with a width of 400 gives a left edge of 400. The
    // right-hand limit is applied last, so it wins on a narrow main form.
    int left = DetailsFormShow.Left_In - qRound(width() / 2.0);
    if (left < 5)
        left = 5;
    if (left + width() > mainWidth + 10)
        left = mainWidth - width() - 10;
    // Top_In is the top edge itself. A window reaching 5 or more below the main form's height is
    // centred instead: heights 768 and 500 give 384 - 250 = 134.
    const int top = DetailsFormShow.Top_In + height() < mainHeight + 5
                        ? DetailsFormShow.Top_In
                        : qRound(mainHeight / 2.0) - qRound(height() / 2.0);
    move(left, top);
}

void TForm_1GridStuff_4Shakhes::showCurrent()
{
    const bool any = rows().Active() && !rows().IsEmpty() && rows().RecNo() > 0;
    m_barcode->setText(any ? rows().FieldByName(u"Barcode"_s).AsString() : QString());
    const qint64 avg = any ? qRound64(rows().FieldByName(u"AvgFee"_s).AsFloat()) : 0;
    // Negative averages stand in parentheses: -1250.4 is rounded to -1250 and shown as (1,250).
    m_avgFee->setText(avg < 0 ? u"("_s + QLocale(QLocale::English).toString(-avg) + u")"_s
                              : QLocale(QLocale::English).toString(avg));
}

quint32 TForm_1GridStuff_4Shakhes::currentId() const
{
    // The class name is needed because this method hides the base one, which takes the id column.
    return IndexEditorDialog::currentId(u"Id"_s);
}

void TForm_1GridStuff_4Shakhes::confirm()
{
    const QString typed = indexEdit()->text().trimmed();
    if (typed.isEmpty()) {
        m_accounts.prompts().tell(u"شاخص را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    // Text that isn't a number converts to 0, so it is turned away like zero and the dialog stays
    // open.
    const qint64 index = typed.toLongLong();
    if (index <= 0)
        return;
    // An unchanged index code skips the write but still counts as confirmed.
    if (index != DetailsFormShow.Shakhes_In)
        m_stock.PRO_UpDateMainStuff(quint32(DetailsFormShow.Id_In), quint32(index), 0, 0, QString(), 0, 0, 0, 0, 0,
                                    QString(), QString(), QString(), 0, kIndexOnly);
    m_accounts.SelectNewRow_From_ViewForms = true;
    accept();
}

bool TForm_1GridStuff_4Shakhes::controlKey(int key)
{
    switch (key) {
    case Qt::Key_F2:
        if (currentId() > 0)
            m_stock.PRO_CreateEditStuff_From_WorkStuff(false, currentId());
        return true;
    case Qt::Key_F5:
        if (currentId() > 0 && m_kardex) {
            // The id is taken while the row is still current, and the modal dialog closes first
            // because it would block input to the kardex window.
            const quint32 id = currentId();
            reject();
            m_kardex(id);
        }
        return true;
    default:
        return false;
    }
}

void TForm_1GridStuff_4Shakhes::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event) && event->key() == Qt::Key_Insert) {
        m_stock.PRO_CreateEditStuff_From_WorkStuff(true, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}
