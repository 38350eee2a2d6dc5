/*
 * Turns a choice of sale invoices into one list of the goods to load. The date boxes feed
 * Bit_F5Click, which fills the inherited report table; the rows ticked there become an id list in
 * Bit_F6Click, and a procedure returns their goods into m_goods, shown in the second grid.
 * m_idList and m_numberList are built side by side from the same ticks, one for the query and one
 * for the printed heading. Reading the invoices again runs the goods step too, so the lower grid
 * does not keep goods of an earlier list.
 */
#include "reports/goods/TForm_ExportStuff_FromStore_IDMn.h"

#include "hub/HubEnvironment.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportIdList.h"
#include "reports/goods/InvoiceDatePair.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// The grid shows Id_WokInput, the number users know an invoice by in the heading. IdMain, the key
// the goods query needs, has no column and is read straight from the table.
QList<GridColumn> invoiceColumns()
{
    return {readOnlyColumn(u"DecisiveNum"_s, u"فاکتور ها|شماره"_s, 60),
            readOnlyColumn(u"Id_WokInput"_s, u"فاکتور ها|شناسه"_s, 60, {}, F::Count),
            readOnlyColumn(u"PaperNum"_s, u"فاکتور ها|حواله"_s, 60),
            readOnlyColumn(u"DocDate"_s, u"فاکتور ها|تاريخ"_s, 75),
            readOnlyColumn(u"NameAcc"_s, u"فاکتور ها|طرف حساب"_s, 150),
            readOnlyColumn(u"FeePure"_s, u"فاکتور ها|قابل پرداخت"_s, 110, u"###,"_s, F::Sum),
            readOnlyColumn(u"NameSaller"_s, u"فاکتور ها|بازاریاب"_s, 100),
            readOnlyColumn(u"NameDriverCar"_s, u"فاکتور ها|راننده"_s, 100),
            readOnlyColumn(u"NameDistribution"_s, u"فاکتور ها|پخش کننده"_s, 100)};
}

QList<GridColumn> goodsColumns()
{
    // The tick column is bound to Id_Stuff just to have a field; with Checkbox set it serves as a
    // tick box.
    GridColumn tick = readOnlyColumn(u"Id_Stuff"_s, QString(), 24);
    tick.Checkbox = true;
    return {tick,
            readOnlyColumn(u"StuffShakhes"_s, u"کالاهای اماده بارگیری|شاخص"_s, 70, {}, F::Count),
            readOnlyColumn(u"StuffCode"_s, u"کالاهای اماده بارگیری|کد"_s, 70, {}, F::Count),
            readOnlyColumn(u"StuffName"_s, u"کالاهای اماده بارگیری|نام"_s, 200),
            readOnlyColumn(u"Unit02Sum"_s, u"کالاهای اماده بارگیری|واحد کل|مقدار"_s, 80, {}, F::Sum),
            readOnlyColumn(u"Unit02Name"_s, u"کالاهای اماده بارگیری|واحد کل|نام"_s, 70),
            readOnlyColumn(u"Unit01Sum"_s, u"کالاهای اماده بارگیری|واحد جز|مقدار"_s, 80, {}, F::Sum),
            readOnlyColumn(u"Unit01Name"_s, u"کالاهای اماده بارگیری|واحد جز|نام"_s, 70)};
}

} // namespace

TForm_ExportStuff_FromStore_IDMn::TForm_ExportStuff_FromStore_IDMn(InvoiceWorkServices services, QWidget *parent)
    : InvoiceWorkForm(std::move(services), {kFormCode, kLayoutTopic, QSize(1100, 640), QSize()}, parent)
{
    setObjectName(u"Form_ExportStuff_FromStore_IDMn"_s);
    setWindowTitle(u"کالاهای اماده بارگیری"_s);
    // One window for the run: closing hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Creates both grids, which addMenus then needs for its items.
    buildUi();
    addMenus();
    addKeys();
}

TForm_ExportStuff_FromStore_IDMn::~TForm_ExportStuff_FromStore_IDMn() = default;

// ------------------------------------------------------------------ build

void TForm_ExportStuff_FromStore_IDMn::buildUi()
{
    auto *dates = new InvoiceDatePair(this);
    MaskDate01 = dates->first();
    MaskDate02 = dates->second();
    dates->setAfterSecond(MaskDate01, {Qt::Key_Return, Qt::Key_Enter});
    // The check fails for any date while there is no environment, and env() is tested before it is
    // used.
    dates->setDateCheck([this](const QString &date) {
        return env() && env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    });
    reportLayout()->addWidget(dates->panel());
    reportLayout()->addWidget(buildButtons());
    DBGridEh_MainWork = addReportGrid("DBGridEh_MainWork", invoiceColumns());
    // Watching the grid alone is enough: the filter handles key presses only, and those arrive at
    // the grid, not at its viewport.
    DBGridEh_MainWork->installEventFilter(this);
    reportLayout()->addWidget(DBGridEh_MainWork, 1);
    // Must come before the next line, which puts the grid created here into the layout.
    buildGoodsGrid();
    reportLayout()->addWidget(DBGrid_SelectedWork, 1);
}

QWidget *TForm_ExportStuff_FromStore_IDMn::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    addButton(row, "Bit_F5", u"نمايش فاکتورها F5"_s, [this] { Bit_F5Click(); });
    addButton(row, "Bit_F6", u"نمایش کالاها F6"_s, [this] { Bit_F6Click(); });
    addButton(row, "Bit_F7", u"پاک کردن کالاها F7"_s, [this] { Bit_F7Click(); });
    addButton(row, "Bit_F11", u"چاپF11"_s, [this] { printGoods(); });
    row->addStretch(1);
    addButton(row, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    return panel;
}

// The goods have their own table: the report base's one holds the invoices.
void TForm_ExportStuff_FromStore_IDMn::buildGoodsGrid()
{
    DBGrid_SelectedWork = new DBGridEh(this);
    DBGrid_SelectedWork->setObjectName(u"DBGrid_SelectedWork"_s);
    // The grid works on the member table itself, so loading or closing m_goods changes what is
    // shown without binding the grid again.
    DBGrid_SelectedWork->setTable(&m_goods);
    DBGrid_SelectedWork->setGridColumns(goodsColumns());
    DBGrid_SelectedWork->setFooterVisible(true);
    // The rows are sums over several invoices and are not written back, so editing is switched
    // off.
    DBGrid_SelectedWork->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_SelectedWork->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid_SelectedWork->installEventFilter(this);
}

void TForm_ExportStuff_FromStore_IDMn::addMenus()
{
    DBGridEh *invoices = DBGridEh_MainWork;
    // Although it sits in the invoices' menu, this prints the goods grid.
    addMenuItem(invoices, "N_PrintReport", u"چاپ گزارش F11"_s, [this] { printGoods(); });
    addMenuSeparator(invoices);
    addMenuItem(invoices, "N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { printThisInvoice(); });
    addMenuSeparator(invoices);
    addMenuItem(invoices, "N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addMenuItem(invoices, "N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    addMenuItem(invoices, "N_ExportEhGrid2Excel01", u"خروجی به اکسل"_s, [this] { exportInvoices(); });
    addMenuItem(invoices, "N_SelectAllMainRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { tickAll(DBGridEh_MainWork, true); });
    addMenuItem(invoices, "N_DeselectAllMainRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { tickAll(DBGridEh_MainWork, false); });
    // Both menus offer ticking under the same shortcuts; each item names its own grid, and
    // eventFilter does the same for the keys.
    DBGridEh *goods = DBGrid_SelectedWork;
    addMenuItem(goods, "N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { kardex(); });
    addMenuItem(goods, "N_ExportEhGrid2Excel02", u"خروجی به اکسل"_s, [this] { exportGoods(); });
    addMenuItem(goods, "N_SelectAllRowWork", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { tickAll(DBGrid_SelectedWork, true); });
    addMenuItem(goods, "N_DeselectAllRowWork", u"لغو انتخاب همه Ctrl+D"_s, [this] { tickAll(DBGrid_SelectedWork, false); });
}

// These keys mean the same wherever the focus is. Combinations that depend on the grid, such as
// Ctrl+F5 for goods and Ctrl+F6 for invoices, are handled in goodsKey and invoiceKey.
void TForm_ExportStuff_FromStore_IDMn::addKeys()
{
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { Bit_F6Click(); });
    addKey(Qt::Key_F7, Qt::NoModifier, [this] { Bit_F7Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printGoods(); });
}

// ------------------------------------------------------------------ show

void TForm_ExportStuff_FromStore_IDMn::prepare()
{
    // The range runs from the day before the environment's working date to that date. Without an
    // environment both boxes are left empty.
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    MaskDate01->setText(env() ? env()->pro().PRO_Date_IncDec(today, -1) : QString());
    MaskDate02->setText(today);
}

void TForm_ExportStuff_FromStore_IDMn::showEvent(QShowEvent *event)
{
    InvoiceWorkForm::showEvent(event);
    // Reads on the first showing only. Spontaneous events, such as restoring a minimised window,
    // are passed over, and a window shown again after closing keeps its invoices and ticks as far
    // as this method goes.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    Bit_F5Click();
}

void TForm_ExportStuff_FromStore_IDMn::finish()
{
    closeGoods();
}

// The sale invoices of the range; no invoice is ticked afterwards, so the
// goods are emptied.
void TForm_ExportStuff_FromStore_IDMn::Bit_F5Click()
{
    // The check stands before closeReport, so a refused call leaves both lists as they were.
    if (TS4_CanView != 11 || !env())
        return;
    closeReport();
    // This form fills in the two document dates, the invoice kind and the year; the other
    // parameters go out as 0 or empty text. The kind is text here because the parameter is
    // @IDInput_Str.
    openReport(u"AV_ReportMainWorkStuff4Print"_s, {{u"@IdMain"_s, 0},
                                                    {u"@IdAcc_In"_s, 0},
                                                    {u"@IdWorkInput_01"_s, 0},
                                                    {u"@IdWorkInput_02"_s, 0},
                                                    {u"@DocDate01"_s, MaskDate01->text()},
                                                    {u"@DocDate02"_s, MaskDate02->text()},
                                                    {u"@WorkDate01"_s, QString()},
                                                    {u"@WorkDate02"_s, QString()},
                                                    {u"@IDSaller"_s, 0},
                                                    {u"@Ts4Print_In"_s, 0},
                                                    {u"@IdStatus_In"_s, 0},
                                                    {u"@IDInput_Str"_s, u"6"_s},
                                                    {u"@YearsID_In"_s, int(env()->details().YearsID)}});
    // With nothing ticked, this call clears both id texts, closes m_goods and returns before any
    // query.
    Bit_F6Click();
}

// The goods of the ticked invoices summed per item; as many invoices as
// the id list's 4,000 characters hold, whole.
void TForm_ExportStuff_FromStore_IDMn::Bit_F6Click()
{
    // Everything from the previous run is cleared first, so each early return below leaves no old
    // goods and no old invoice numbers for the heading.
    m_idList.clear();
    m_numberList.clear();
    closeGoods();
    MemoryTable &invoices = reportTable();
    if (!invoices.Active() || !env())
        return;
    QList<qint64> ids;
    QList<qint64> numbers;
    // Field positions are looked up once, before the loop, as they are the same for each row.
    const int idField = invoices.fieldIndex(u"IdMain"_s);
    const int numberField = invoices.fieldIndex(u"Id_WokInput"_s);
    // Record numbers count from 1 and valueAt counts from 0, so record 3 is read at index 2. Both
    // values are appended in the same pass, which keeps ids and numbers at matching positions.
    for (int recNo : DBGridEh_MainWork->selectedRecNos()) {
        ids << MemoryTable::wholeNumberOf(invoices.valueAt(recNo - 1, idField));
        numbers << MemoryTable::wholeNumberOf(invoices.valueAt(recNo - 1, numberField));
    }
    m_idList = ReportIdList::led(ids, kIdListLength);
    // The id list may have been cut to its length limit, so the numbers are cut to match. The
    // count takes one comma per id: with 5 invoices ticked and 3 ids kept it gives 3, and mid(0,
    // 3) drops the last two numbers. The heading then names only invoices whose goods were asked
    // for.
    m_numberList = ReportIdList::led(numbers.mid(0, m_idList.count(u',')), kIdListLength);
    // No id, no query: the goods stay closed.
    if (m_idList.isEmpty())
        return;
    try {
        m_goods.load(env()->connection().call(u"AV_ExportStuff_FromStore_IDMn"_s, {{u"@IdMain_In"_s, m_idList}}));
        m_goods.First();
    } catch (const std::exception &e) {
        // Closed before the error is reported, so a failed read leaves an empty grid behind the
        // message and not part of a result.
        m_goods.Close();
        reportError(e, true, u"Reading the goods of the ticked invoices failed"_s);
    }
}

void TForm_ExportStuff_FromStore_IDMn::Bit_F7Click()
{
    // Removes the ticks but leaves the invoices listed, ready for another choice.
    DBGridEh_MainWork->clearSelectedRows();
    closeGoods();
}

void TForm_ExportStuff_FromStore_IDMn::closeGoods()
{
    // Ticks are kept by record number. Left in place, they would mark whatever goods land on the
    // same positions after the next load.
    DBGrid_SelectedWork->clearSelectedRows();
    m_goods.Close();
}

// Changes ticks only. Ticking all invoices does not load their goods; that waits for Bit_F6Click,
// which reads the ticks at that moment.
void TForm_ExportStuff_FromStore_IDMn::tickAll(DBGridEh *grid, bool ticked)
{
    if (ticked)
        grid->dataModel()->tickAll();
    else
        grid->clearSelectedRows();
}

// ------------------------------------------------------------------ commands

void TForm_ExportStuff_FromStore_IDMn::printGoods()
{
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    // The heading uses the numbers stored by the last Bit_F6Click and not the present ticks, so
    // ticking more invoices afterwards does not alter which ones the printed goods are said to
    // come from.
    printGridAsked(DBGrid_SelectedWork,
                   windowTitle() + u"\r"_s + u"شماره فاکتورهای : "_s + m_numberList + u"\r"_s + u"تاریخ گزارش: "_s
                       + today,
                   true);
}

void TForm_ExportStuff_FromStore_IDMn::printThisInvoice()
{
    // The key field is IdMain in this list, and the row's ID_Input gives the invoice kind.
    printRowInvoice(reportTable(), u"IdMain"_s, int(CurrentRow::whole(reportTable(), u"ID_Input"_s)));
}

void TForm_ExportStuff_FromStore_IDMn::editAccount()
{
    editRowAccount(reportTable());
}

void TForm_ExportStuff_FromStore_IDMn::accountReport()
{
    openForm(kAccountReport, u"گزارش حساب"_s, CurrentRow::whole(reportTable(), u"Id_Acc"_s), MaskDate01->text(),
             MaskDate02->text());
}

void TForm_ExportStuff_FromStore_IDMn::kardex()
{
    // Takes the item from the current row of m_goods, unlike the account commands, which read the
    // invoice table, and hands over the same date range.
    openForm(kKardex, u"کاردکس کالا"_s, CurrentRow::whole(m_goods, u"Id_Stuff"_s), MaskDate01->text(),
             MaskDate02->text());
}

// Shared by both exports, so the two files describe the range in the same words.
QString TForm_ExportStuff_FromStore_IDMn::rangeText() const
{
    return u"تاریخ: "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text();
}

QString TForm_ExportStuff_FromStore_IDMn::exportInvoices()
{
    return exportGrid(DBGridEh_MainWork, u"WorkStuff4Loading"_s, QString(), rangeText());
}

QString TForm_ExportStuff_FromStore_IDMn::exportGoods()
{
    return exportGrid(DBGrid_SelectedWork, u"Stuff4Loading"_s, QString(), rangeText());
}

// ------------------------------------------------------------------ keys

bool TForm_ExportStuff_FromStore_IDMn::eventFilter(QObject *watched, QEvent *event)
{
    // Each grid has its own key handler, because Ctrl+A and Ctrl+D must act on the grid that
    // received them. Whatever a handler declines goes on to the base class.
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (watched == DBGridEh_MainWork && invoiceKey(key))
            return true;
        if (watched == DBGrid_SelectedWork && goodsKey(key))
            return true;
    }
    return InvoiceWorkForm::eventFilter(watched, event);
}

bool TForm_ExportStuff_FromStore_IDMn::invoiceKey(const QKeyEvent *key)
{
    // Drops other modifier bits, such as the keypad one, so the comparisons below are exact for
    // Shift, Ctrl and Alt: Ctrl+Shift+A is not taken for Ctrl+A.
    const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::NoModifier && key->key() == Qt::Key_F10)
        printThisInvoice();
    else if (mods == Qt::ControlModifier && key->key() == Qt::Key_F2)
        editAccount();
    else if (mods == Qt::ControlModifier && key->key() == Qt::Key_F6)
        accountReport();
    else if (mods == Qt::ControlModifier && (key->key() == Qt::Key_A || key->key() == Qt::Key_D))
        tickAll(DBGridEh_MainWork, key->key() == Qt::Key_A);
    else
        return false;
    // Reports the key as used, which keeps Qt's own select-all from also acting on Ctrl+A.
    return true;
}

bool TForm_ExportStuff_FromStore_IDMn::goodsKey(const QKeyEvent *key)
{
    const auto mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Plain keys leave here, so F5 alone is not taken for Ctrl+F5: the first stays free to reload
    // the invoices, the second opens the item's card.
    if (mods != Qt::ControlModifier)
        return false;
    if (key->key() == Qt::Key_F5)
        kardex();
    else if (key->key() == Qt::Key_A || key->key() == Qt::Key_D)
        tickAll(DBGrid_SelectedWork, key->key() == Qt::Key_A);
    else
        return false;
    // Reached only when a command ran; the grid then does not see the key.
    return true;
}
