/*
 * Reports made goods with their material, wage and overhead costs, for one store or for all. It
 * adds a store choice to MadeGoodsReportForm, whose state is two radio buttons, a visible name box
 * and a hidden key box. The event filter turns keys and clicks on the name box into pickStore(),
 * which fills both boxes; storeKey() and exportDetail() later read the key.
 */
#include "reports/goods/TForm_ReportMadeStuffGroup.h"

#include "platform/widgets/DBGridEh.h"
#include "reports/common/ReportControls.h"
#include "reports/goods/MadeGoodsColumns.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using MadeGoodsColumns::column;
using F = GridColumn::Footer;

TForm_ReportMadeStuffGroup::TForm_ReportMadeStuffGroup(MadeGoodsReportServices services, QWidget *parent)
    : MadeGoodsReportForm(std::move(services), {kFormNUpMenu, u"AV_MainRow_MadeStuffGroup"_s, false, false}, parent)
{
    setObjectName(u"Form_ReportMadeStuffGroup"_s);
    setWindowTitle(u"گزارش کالاهای ساخته شده و هزینه ها"_s);
    buildUi();
    buildChoice();
}

void TForm_ReportMadeStuffGroup::buildChoice()
{
    auto *group = new QGroupBox(u"  انبار    "_s, this);
    auto *row = new QHBoxLayout(group);
    Radio_AllStore = new QRadioButton(u"همه"_s, group);
    Radio_AllStore->setObjectName(u"Radio_AllStore"_s);
    Radio_SelStore = new QRadioButton(u"انبار خاص"_s, group);
    Radio_SelStore->setObjectName(u"Radio_SelStore"_s);
    Ed_NameStore = ReportControls::namedEdit("Ed_NameStore", group);
    Ed_NameStore->setReadOnly(true);
    // The box is read-only, so typing in it only reaches the store picker, by way of
    // eventFilter().
    Ed_NameStore->installEventFilter(this);
    Ed_StoreID = ReportControls::namedEdit("Ed_StoreID", group);
    // The hidden box holds the key of the picked store; name and key must be set and cleared
    // together.
    Ed_StoreID->hide();
    row->addWidget(Radio_AllStore);
    row->addWidget(Radio_SelStore);
    row->addWidget(Ed_NameStore, 1);
    row->addWidget(Ed_StoreID);
    connect(Radio_AllStore, &QRadioButton::clicked, this, &TForm_ReportMadeStuffGroup::chooseAllStores);
    choiceRow()->addWidget(group, 1);
}

QList<GridColumn> TForm_ReportMadeStuffGroup::columns() const
{
    QList<GridColumn> c = MadeGoodsColumns::madeGoods(F::Count);
    // The two columns titled as period totals carry no footer sum; the shares of this production
    // beside them do.
    c += {column(u"SumValueUnit01"_s, u"جمع مقدار"_s, 70, F::Sum),
          column(u"SumValueCostTime"_s, u"جمع زمان"_s, 70, F::Sum),
          column(u"SumFeeMade"_s, u"هزینه مواد مصرفی"_s, 100, F::Sum, u"###,"_s),
          column(u"RemainACC4CostSalary"_s, u"هزینه دستمزد|جمع دوره"_s, 100, F::None, u"###,"_s),
          column(u"PriceSalary4Made"_s, u"هزینه دستمزد|این تولید"_s, 100, F::Sum, u"###,"_s),
          column(u"RemainACC4CostOverHead"_s, u"هزینه سربار|جمع دوره"_s, 100, F::None, u"###,"_s, true),
          column(u"PriceOverHead4Made"_s, u"هزینه سربار|این تولید"_s, 100, F::Sum, u"###,"_s, true),
          column(u"SumCostFee"_s, u"جمع هزینه ها"_s, 110, F::Sum, u"###,"_s)};
    return c;
}

// Every store until one is picked.
void TForm_ReportMadeStuffGroup::prepare()
{
    // With the key box empty, storeKey() still gives 0, although the button for a specific store
    // is checked.
    Radio_SelStore->setChecked(true);
    MadeGoodsReportForm::prepare();
}

// A key that is no number counts as every store.
qint64 TForm_ReportMadeStuffGroup::storeKey() const
{
    // Only the key text counts, not the radio buttons: "17" gives 17, while an empty text or "12a"
    // gives 0.
    bool ok = false;
    const qint64 key = Ed_StoreID->text().trimmed().toLongLong(&ok);
    return ok ? key : 0;
}

QString TForm_ReportMadeStuffGroup::choiceLine() const
{
    return Radio_AllStore->isChecked() ? u"همه کالا ها"_s : u"از انبار : "_s + Ed_NameStore->text();
}

QString TForm_ReportMadeStuffGroup::exportDetail() const
{
    const QString key = Ed_StoreID->text().trimmed();
    // A key of 17 gives " -Shakhes17"; without a key nothing is added.
    return key.isEmpty() ? QString() : u" -Shakhes"_s + key;
}

// Clearing the key is what makes storeKey() return 0. setChecked() does not emit clicked, so this
// slot does not trigger itself.
void TForm_ReportMadeStuffGroup::chooseAllStores()
{
    Radio_AllStore->setChecked(true);
    Ed_NameStore->clear();
    Ed_StoreID->clear();
}

// The report does not run by itself: F5 runs it.
void TForm_ReportMadeStuffGroup::pickStore(const QString &keyText)
{
    // The button switches before the picker opens and stays so if nothing is picked; the name and
    // key then keep their old values.
    Radio_SelStore->setChecked(true);
    const StockReportServices &s = made().stock;
    if (!s.pickStore)
        return;
    // The lower left corner of the name box in screen coordinates, so that the picker can open
    // right below it.
    const QPoint at = Ed_NameStore->mapToGlobal(QPoint(0, Ed_NameStore->height()));
    if (const std::optional<StockReportServices::Picked> picked = s.pickStore(at, keyText)) {
        Ed_StoreID->setText(QString::number(picked->id));
        Ed_NameStore->setText(picked->name);
    }
}

// Backspace, F3, Delete, digits, letters and the numeric pad open the
// store picker; Enter moves on to the grid once a store is chosen.
bool TForm_ReportMadeStuffGroup::storeKeyPressed(const QKeyEvent *key)
{
    // The keypad modifier is not in this mask, as keypad keys must get through to the test below.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier))
        return false;
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        if (Ed_StoreID->text().trimmed().isEmpty())
            pickStore();
        else
            findChild<DBGridEh *>(u"DBGrid_Work"_s)->setFocus();
        return true;
    }
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_F3 || k == Qt::Key_Delete
        || (key->modifiers() & Qt::KeypadModifier) || (!key->text().isEmpty() && key->text().at(0).isLetterOrNumber());
    // The typed character is passed on to the picker: pressing 5 calls pickStore("5").
    if (opens)
        pickStore(key->text().trimmed());
    return opens;
}

// Focus only switches the radio button and goes on to the base class, while a mouse press is
// consumed once the picker has run. For key presses the result of storeKeyPressed() is final and
// the base filter is not asked. Before buildChoice() runs, Ed_NameStore is null and matches no
// watched object, so earlier events go straight to the base.
bool TForm_ReportMadeStuffGroup::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_NameStore) {
        if (event->type() == QEvent::FocusIn)
            Radio_SelStore->setChecked(true);
        else if (event->type() == QEvent::MouseButtonPress) {
            pickStore();
            return true;
        } else if (event->type() == QEvent::KeyPress)
            return storeKeyPressed(static_cast<QKeyEvent *>(event));
    }
    return MadeGoodsReportForm::eventFilter(watched, event);
}
