#include "goods/TForm_1GridStuff_4Shakhes.h"

#include "goods/GoodsIndexRows.h"
#include "platform/widgets/ListSearchKeys.h"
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
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kIndexOnly = 40054;

bool plainKey(const QKeyEvent *event)
{
    return (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0;
}

} // namespace

TForm_1GridStuff_4Shakhes::TForm_1GridStuff_4Shakhes(AccountHub &accounts, StockServices &stock,
                                                     KardexOpener kardex, QWidget *parent)
    : QDialog(parent), m_accounts(accounts), m_stock(stock), m_kardex(std::move(kardex))
{
    setObjectName(u"Form_1GridStuff_4Shakhes"_s);
    setWindowTitle(u"شاخص کالا"_s);
    setLayoutDirection(Qt::RightToLeft);
    buildUi();
    resize(560, 480);
}

void TForm_1GridStuff_4Shakhes::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    auto *search = new QHBoxLayout;
    m_index = new QLineEdit(this);
    m_index->setObjectName(u"Ed_Shakhes"_s);
    m_index->setMaxLength(9);
    m_index->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), m_index));
    m_name = new QLineEdit(this);
    m_name->setObjectName(u"Ed_Name"_s);
    m_name->setMaxLength(50);
    search->addWidget(new QLabel(u"شماره شاخص:"_s, this));
    search->addWidget(m_index);
    search->addWidget(new QLabel(u"نام:"_s, this));
    search->addWidget(m_name, 1);
    layout->addLayout(search);
    connect(m_index, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (m_index->hasFocus())
            GoodsIndexRows::byIndex(m_rows, t);
    });
    connect(m_name, &QLineEdit::textChanged, this,
            [this](const QString &t) { GoodsIndexRows::byNameOrBarcode(m_rows, t); });
    for (QLineEdit *edit : {m_index, m_name})
        edit->installEventFilter(this);

    m_grid = new DBGridEh(this);
    m_grid->setObjectName(u"DBGrid_Main"_s);
    m_grid->setTable(&m_rows);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setFilterRowVisible(true);
    m_grid->setSearchPanelVisible(true);
    // Inactive goods are written in fuchsia.
    m_grid->setItemDelegate(new GridRowDelegate(GridRowDelegate::inactiveRows(QColor(Qt::magenta), QColor()), m_grid));
    m_grid->setGridColumns({GoodsIndexRows::column(u"shakhes"_s, u"کالا|شاخص"_s, 90), GoodsIndexRows::column(u"name"_s, u"کالا|نام"_s, 250),
                            GoodsIndexRows::column(u"NameUpOnly"_s, u"سرگروه"_s, 160)});
    m_grid->installEventFilter(this);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, &TForm_1GridStuff_4Shakhes::confirm);
    connect(&m_rows, &MemoryTable::currentChanged, this, &TForm_1GridStuff_4Shakhes::showCurrent);
    layout->addWidget(m_grid, 1);

    auto *facts = new QHBoxLayout;
    m_barcode = new QLabel(this);
    m_barcode->setObjectName(u"DBText_Barcode"_s);
    m_avgFee = new QLabel(this);
    m_avgFee->setObjectName(u"DBText_AvgFee"_s);
    facts->addWidget(new QLabel(u"بارکد :"_s, this));
    facts->addWidget(m_barcode, 1);
    facts->addWidget(new QLabel(u"ميانگين خريد :"_s, this));
    facts->addWidget(m_avgFee, 1);
    layout->addLayout(facts);

    auto *buttons = new QHBoxLayout;
    auto *pick = new QPushButton(u"انتخاب = 2کلیک و Enter"_s, this);
    pick->setObjectName(u"Bit_Select"_s);
    pick->setAutoDefault(false);
    connect(pick, &QPushButton::clicked, this, &TForm_1GridStuff_4Shakhes::confirm);
    auto *close = new QPushButton(u"بستن Esc"_s, this);
    close->setObjectName(u"Bit_Close"_s);
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(pick);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

void TForm_1GridStuff_4Shakhes::prepare()
{
    place();
    GoodsIndexRows::load(m_accounts.environment(), m_rows, 0, false);
    const QSignalBlocker quietIndex(m_index);
    const QSignalBlocker quietName(m_name);
    m_index->clear();
    m_name->clear();
    m_index->setFocus();
    m_accounts.SelectNewRow_From_ViewForms = false;
    showCurrent();
}

// Centred on the point the opener gave, inside the main form.
void TForm_1GridStuff_4Shakhes::place()
{
    const QWidget *main = parentWidget();
    const int mainWidth = main ? main->width() : 1366;
    const int mainHeight = main ? main->height() : 768;
    int left = DetailsFormShow.Left_In - qRound(width() / 2.0);
    if (left < 5)
        left = 5;
    if (left + width() > mainWidth + 10)
        left = mainWidth - width() - 10;
    const int top = DetailsFormShow.Top_In + height() < mainHeight + 5
                        ? DetailsFormShow.Top_In
                        : qRound(mainHeight / 2.0) - qRound(height() / 2.0);
    move(left, top);
}

void TForm_1GridStuff_4Shakhes::showCurrent()
{
    const bool any = m_rows.Active() && !m_rows.IsEmpty() && m_rows.RecNo() > 0;
    m_barcode->setText(any ? m_rows.FieldByName(u"Barcode"_s).AsString() : QString());
    const qint64 avg = any ? qRound64(m_rows.FieldByName(u"AvgFee"_s).AsFloat()) : 0;
    m_avgFee->setText(avg < 0 ? u"("_s + QLocale(QLocale::English).toString(-avg) + u")"_s
                              : QLocale(QLocale::English).toString(avg));
}

quint32 TForm_1GridStuff_4Shakhes::currentId() const
{
    if (!m_rows.Active() || m_rows.IsEmpty() || m_rows.RecNo() == 0)
        return 0;
    return quint32(qMax<qint64>(0, m_rows.FieldByName(u"Id"_s).AsLargeInt()));
}

void TForm_1GridStuff_4Shakhes::confirm()
{
    const QString typed = m_index->text().trimmed();
    if (typed.isEmpty()) {
        m_accounts.prompts().tell(u"شاخص را وارد نمایید"_s, u"خطا"_s, u"بازگشت"_s, mtError);
        return;
    }
    const qint64 index = typed.toLongLong();
    if (index <= 0)
        return;
    if (index != DetailsFormShow.Shakhes_In)
        m_stock.PRO_UpDateMainStuff(quint32(DetailsFormShow.Id_In), quint32(index), 0, 0, QString(), 0, 0, 0, 0, 0,
                                    QString(), QString(), QString(), 0, kIndexOnly);
    m_accounts.SelectNewRow_From_ViewForms = true;
    accept();
}

bool TForm_1GridStuff_4Shakhes::searchKey(QLineEdit *edit, const QKeyEvent *event)
{
    QLineEdit *other = edit == m_name ? m_index : m_name;
    if (event->modifiers() == Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Q:
            other->setFocus();
            return true;
        case Qt::Key_F2:
            if (currentId() > 0)
                m_stock.PRO_CreateEditStuff_From_WorkStuff(false, currentId());
            return true;
        case Qt::Key_F5:
            if (currentId() > 0 && m_kardex) {
                const quint32 id = currentId();
                reject();
                m_kardex(id);
            }
            return true;
        default:
            return false;
        }
    }
    if (!plainKey(event))
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        confirm();
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Nothing moves while the list is closed.
        return !m_rows.Active() || ListSearchKeys::moveRow(m_rows, other, event->key());
    default:
        return false;
    }
}

bool TForm_1GridStuff_4Shakhes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn && (watched == m_index || watched == m_name) && m_rows.Active())
        m_rows.sortBy({{m_rows.fieldIndex(watched == m_index ? u"shakhes"_s : u"name"_s), Qt::AscendingOrder}});
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((watched == m_index || watched == m_name) && searchKey(static_cast<QLineEdit *>(watched), key))
            return true;
        if (watched == m_grid && plainKey(key) && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm_1GridStuff_4Shakhes::keyPressEvent(QKeyEvent *event)
{
    if (plainKey(event) && event->key() == Qt::Key_Insert) {
        m_stock.PRO_CreateEditStuff_From_WorkStuff(true, 0);
        return;
    }
    QDialog::keyPressEvent(event);
}
