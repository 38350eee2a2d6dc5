/*
 * Sets up a report on made goods: a store choice beside the dates, the grid's columns with their
 * sums, and the grid's actions, all inside the frame the base form supplies. A pick puts the
 * store's key into a hidden edit and its name into the visible box. When lines are read, the key
 * alone goes to the stored procedure with the dates, while the title is worded from the radio and
 * the name. Picking a store starts no read of its own, so the rows stay as they are until the form
 * is viewed again.
 */
#include "goods/production/reports/TForm_ReportMadeStuffGroupFullWork.h"

#include "goods/production/ProductionWidgets.h"
#include "hub/HubEnvironment.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;
using namespace ProductionWidgets;

// The services are moved into the base, so the body and the later methods must go through m_s; the
// parameter is left in a moved-from state. Id_Stuff is the field handed to the base for the
// kardex.
TForm_ReportMadeStuffGroupFullWork::TForm_ReportMadeStuffGroupFullWork(ProductionReportServices services,
                                                                       QWidget *parent)
    : ProductionReportForm(std::move(services), kFormCode, u"Id_Stuff"_s, parent)
{
    // readLines also passes this object name to reportError.
    setObjectName(u"Form_ReportMadeStuffGroupFullWork"_s);
    setWindowTitle(u"بهای تمام شده کالای فروش رفته تولیدی"_s);
    Bit_Print->setText(u"چاپ رسید F10"_s);
    Bit_Print->hide();
    // editCurrent is not overridden here and its base body is empty, so the edit button would have
    // nothing to do.
    Bit_F2->hide();
    buildChoice();
    buildColumns();
    addGridAction(u"چاپ گزارش F11"_s, [this] { printReport(); });
    addGridAction(u"کاردکس کالا Ctrl+F5"_s, [this] { openKardex(); });
    addGridAction(u"خروجی به اکسل"_s, [this] { exportRows(); });
    // Going through click() makes the action follow the button's state: a disabled button ignores
    // it.
    addGridAction(u"جستجوی درون ستونی F4"_s, [this] { Bit_F4->click(); });
    addGridAction(u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { grid()->dataModel()->tickAll(); });
    addGridAction(u"لغو انتخاب همه Ctrl+D"_s, [this] { grid()->dataModel()->clearTicks(); });
    addGridAction(u"چاپ رسید ساخت کالا F10"_s, [this] { printCurrent(); });
    // last() is the action added just above, so this call has to stay directly behind its
    // addGridAction; an action slipped in between would be hidden instead.
    grid()->actions().last()->setVisible(false);
    addGridAction(u"چاپ حواله خروج مواد اولیه"_s, [this] { printStorePaper(); });
    grid()->actions().last()->setVisible(false);
}

void TForm_ReportMadeStuffGroupFullWork::buildChoice()
{
    auto *group = new QGroupBox(u"  انبار    "_s, this);
    auto *row = new QHBoxLayout(group);
    Radio_SelStore = new QRadioButton(u"انبار خاص"_s, group);
    Radio_SelStore->setObjectName(u"Radio_SelStore"_s);
    Radio_AllStore = new QRadioButton(u"همه"_s, group);
    Radio_AllStore->setObjectName(u"Radio_AllStore"_s);
    // Though hidden, the button still works as state: both radios share one parent and so exclude
    // each other, and choiceLine asks this one.
    Radio_AllStore->hide();
    Ed_NameStore = edit(group, "Ed_NameStore", 40, true);
    Ed_StoreID = hiddenEdit(group, "Ed_StoreID");
    row->addWidget(Radio_SelStore);
    row->addWidget(Radio_AllStore);
    row->addWidget(Ed_NameStore);
    Ed_NameStore->installEventFilter(this);
    // clicked comes from a user's click or click(), not from setChecked, so the slot can tick the
    // radio itself without being called again.
    connect(Radio_AllStore, &QRadioButton::clicked, this, &TForm_ReportMadeStuffGroupFullWork::chooseAllStores);
    choiceRow()->addWidget(group, 1);
}

void TForm_ReportMadeStuffGroupFullWork::buildColumns()
{
    using F = GridColumn::Footer;
    QList<GridColumn> c;
    const QString made = u"کالای ساخته شده|"_s;
    addColumn(c, u"Id_MainMaterial4Stuff"_s, made + u"شناسه آنالیز"_s, 70, true);
    addColumn(c, u"Shakhes"_s, made + u"شاخص"_s, 60, true);
    addColumn(c, u"NameStuff"_s, made + u"نام"_s, 130, true, F::Count);
    addColumn(c, u"CodeStuff"_s, made + u"کد"_s, 60, true);
    addColumn(c, u"CostTime"_s, made + u"زمان سنجی"_s, 60, true);
    addColumn(c, u"FirstStoreUnit01"_s, u"اول دوره|مقدار"_s, 60, true, F::Sum);
    addColumn(c, u"SumFirstFee"_s, u"اول دوره|بها"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"SumValueUnit01"_s, u"طی دوره|ساخته شده|جمع مقدار"_s, 60, true, F::Sum);
    addColumn(c, u"SumValueCostTime"_s, u"طی دوره|ساخته شده|جمع زمان"_s, 70, true, F::Sum, u"###,"_s);
    addColumn(c, u"SumFeeMade"_s, u"طی دوره|ساخته شده|هزینه مواد"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"RemainACC4CostSalary"_s, u"طی دوره|هزینه دستمزد|جمع دوره"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"PriceSalary4Made"_s, u"طی دوره|هزینه دستمزد|این تولید"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"RemainACC4CostOverHead"_s, u"طی دوره|هزینه سربار|جمع دوره"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"PriceOverHead4Made"_s, u"طی دوره|هزینه سربار|این تولید"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"SumCostFee"_s, u"جمع هزینه ها"_s, 100, true, F::Sum, u"###,"_s);
    addColumn(c, u"RemainUnit01"_s, u"پایان دوره|موجودی"_s, 60, true, F::Sum);
    addColumn(c, u"SumFeeRemain"_s, u"پایان دوره|بها"_s, 90, true, F::Sum, u"###,"_s);
    addColumn(c, u"SumValue4Sale"_s, u"فروش رفته|مقدار"_s, 60, true, F::Sum);
    // A rate has no footer and is left out of the ticked sums, because rates do not add up: 2
    // units at 100 and 3 at 200 cost 800, while 300 is the price of nothing.
    addColumn(c, u"FeeAVGStuff4Sale"_s, u"فروش رفته|نرخ"_s, 80, true, F::None, u"###,"_s);
    addColumn(c, u"FinalFeeStuff4Sale"_s, u"فروش رفته|بهای تمام شده"_s, 100, true, F::Sum, u"###,"_s);
    // The ticked sums cover the same fields as the footers above: the count on NameStuff and every
    // F::Sum column. A new summed column needs an entry in both places, or its two footer rows
    // will differ.
    QList<TickedSum> ticked{{u"NameStuff"_s, Tally::Count}};
    for (const char16_t *real : {u"FirstStoreUnit01", u"SumValueUnit01", u"RemainUnit01", u"SumValue4Sale"})
        ticked.append({QString::fromUtf16(real), Tally::Real});
    // These are the summed columns shown with the ###, format; the quantities in the loop before
    // carry no format and are tallied as reals.
    for (const char16_t *whole : {u"SumFirstFee", u"SumValueCostTime", u"SumFeeMade", u"RemainACC4CostSalary",
                                  u"PriceSalary4Made", u"RemainACC4CostOverHead", u"PriceOverHead4Made",
                                  u"SumCostFee", u"SumFeeRemain", u"FinalFeeStuff4Sale"})
        ticked.append({QString::fromUtf16(whole), Tally::Whole});
    setColumns(c, ticked);
}

// A store key that is not a number is reported and counts as every store.
DataSet TForm_ReportMadeStuffGroupFullWork::readLines(const QString &from, const QString &to)
{
    qint64 store = 0;
    const QString key = Ed_StoreID->text().trimmed();
    if (!key.isEmpty()) {
        bool ok = false;
        // Fails on stray characters and on numbers too large for 64 bits: 12 is taken, 12a is not.
        // pickStore writes the key from a number, so its own text always passes.
        store = key.toLongLong(&ok);
        if (!ok) {
            const DbError error(u"The store key is not a number"_s);
            // Reporting does not end the read; the call below still runs, with 0 as the key.
            m_s.env->reportError(&error, false, u"Reading the store key failed"_s, objectName());
            store = 0;
        }
    }
    // The price type is fixed at 1 here and the feeType hook is not asked. The year is taken from
    // the environment at each read.
    return m_s.env->connection().call(u"AV_MainRow_MadeStuffGroupFullWork"_s,
                                      {{u"@IDMain_In"_s, 0},
                                       {u"@PaperNum_In"_s, 0},
                                       {u"@IdMainMaterial4Stuff_In"_s, 0},
                                       {u"@IdStuff_In"_s, store},
                                       {u"@DocDate01"_s, from},
                                       {u"@DocDate02"_s, to},
                                       {u"@ID4_TypeFee"_s, 1},
                                       {u"@IDInput_In"_s, kKind},
                                       {u"@YearsID_In"_s, int(m_s.env->details().YearsID)}});
}

QString TForm_ReportMadeStuffGroupFullWork::choiceLine() const
{
    return Radio_AllStore->isChecked() ? u"همه کالا ها"_s : u"از کالا به نام   :  "_s + Ed_NameStore->text();
}

// The hidden key decides here, not the radio: with key 12 the text ends in " -Shakhes12", without
// one it stops after the second date.
QString TForm_ReportMadeStuffGroupFullWork::exportDetail() const
{
    QString detail = u"از تاریخ: "_s + MaskDate01->text() + u"_"_s + MaskDate02->text();
    if (!Ed_StoreID->text().trimmed().isEmpty())
        detail += u" -Shakhes"_s + Ed_StoreID->text().trimmed();
    return detail;
}

// Moves the radio only; no picker opens and the key and name keep what they hold.
void TForm_ReportMadeStuffGroupFullWork::resetChoice()
{
    Radio_SelStore->setChecked(true);
}

// Clearing the key is what widens the read, since readLines never looks at the radio. With the
// radio alone changed, the title would say all while the lines stayed with one store.
void TForm_ReportMadeStuffGroupFullWork::chooseAllStores()
{
    Radio_AllStore->setChecked(true);
    Ed_NameStore->clear();
    Ed_StoreID->clear();
}

// An empty hook or a false answer leaves the earlier key and name in place, though the radio has
// already moved. On success both are written together, so that the title's name and the key that
// is read belong to the same store.
void TForm_ReportMadeStuffGroupFullWork::pickStore(const QString &keyText)
{
    Radio_SelStore->setChecked(true);
    ProductionReportServices::Chosen chosen;
    if (!m_s.pickStore || !m_s.pickStore(this, keyText, chosen))
        return;
    Ed_StoreID->setText(QString::number(chosen.id));
    Ed_NameStore->setText(chosen.name);
}

void TForm_ReportMadeStuffGroupFullWork::printCurrent()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    // The lower bound also guards the cast: -1 would turn into 4294967295 as a quint32 and name
    // some other document.
    if (id >= 1 && m_s.printDocument)
        m_s.printDocument(kKind, quint32(id));
}

void TForm_ReportMadeStuffGroupFullWork::printStorePaper()
{
    const qint64 id = currentWhole(u"IDMain"_s);
    if (id >= 1 && m_s.printStorePaper)
        m_s.printStorePaper(quint32(id));
}

// Backspace, F3, a typed key or a click in the store box opens the store
// picker; Enter moves on to the grid once a store is chosen.
bool TForm_ReportMadeStuffGroupFullWork::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_NameStore) {
        if (event->type() == QEvent::FocusIn) {
            // Not consumed: the event goes on to the base, so the box still takes the focus.
            Radio_SelStore->setChecked(true);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // A click has no typed text and hands over 0, where Enter hands over an empty text.
            // Returning true keeps the press from the edit itself.
            pickStore(u"0"_s);
            return true;
        } else if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            const int code = key->key();
            const bool enter = code == Qt::Key_Return || code == Qt::Key_Enter;
            // Has to come before the picker test, which accepts Enter too: with a key present
            // Enter goes to the grid, with none it falls through and opens the picker.
            if (enter && !Ed_StoreID->text().trimmed().isEmpty()) {
                grid()->setFocus();
                return true;
            }
            // Enter and F3 are named because their text is empty once trimmed. Tab and the arrows
            // also trim to nothing but are not named, so they pass on and keep moving the focus.
            if (enter || code == Qt::Key_Backspace || code == Qt::Key_F3 || !key->text().trimmed().isEmpty()) {
                pickStore(enter || code == Qt::Key_Backspace || code == Qt::Key_F3 ? QString() : key->text());
                return true;
            }
        }
    }
    return ProductionReportForm::eventFilter(watched, event);
}
