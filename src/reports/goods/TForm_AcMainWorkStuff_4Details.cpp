/*
 * Shows invoices in an editable grid and writes the changed rows back together. The two date boxes
 * feed Bit_F5Click, which fills the inherited report table; typed cells and pickPerson change that
 * table in memory; Bit_SaveClick hands its changes to writeChange one by one and then reads the
 * list again. Buttons, menu items and window keys lead to the same few methods. The grid has to
 * exist before menus, legend visibility or event filtering can work, so the constructor builds the
 * widgets first.
 */
#include "reports/goods/TForm_AcMainWorkStuff_4Details.h"

#include "hub/CompanyDatabase.h"
#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountPrompts.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/CurrentRow.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridColumnSearch.h"
#include "platform/widgets/MaskedCellDelegate.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/goods/InvoiceDatePair.h"
#include "reports/goods/PersonCellKeys.h"
#include "shared/SolarDateProcedures.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace {

// Bit_F5Click sends this as @IDInput_Int, which narrows the list to one kind of invoice.
constexpr int kSale = 6;
constexpr int kReportRight = 4;
// In Qt's mask syntax each 9 demands a digit, the slashes are fixed, and the character after the
// semicolon fills empty places, so a blank date looks like ____/__/__.
const QString kDateMask = u"9999/99/99;_"_s;

// Starts from the read-only column and lifts that one flag, so both kinds of column share their
// other settings.
GridColumn editable(const QString &field, const QString &title, int width)
{
    GridColumn c = readOnlyColumn(field, title, width);
    c.ReadOnly = false;
    return c;
}

// The driver and distributor names are read-only here although the legend lists them as editable.
// pickPerson changes each name together with its id; typing into the cell would change the name
// alone.
QList<GridColumn> detailColumns()
{
    using F = GridColumn::Footer;
    GridColumn paper = readOnlyColumn(u"PaperNum"_s, u"فاکتور|حواله"_s, 60);
    GridColumn date = readOnlyColumn(u"DocDate"_s, u"فاکتور|تاريخ"_s, 75);
    return {readOnlyColumn(u"DecisiveNum"_s, u"فاکتور|شماره"_s, 60),
            readOnlyColumn(u"Id_WokInput"_s, u"فاکتور|شناسه"_s, 60, {}, F::Count),
            paper,
            date,
            editable(u"WorkDate"_s, u"فاکتور|سررسید"_s, 80),
            readOnlyColumn(u"shakhesAcc"_s, u"حساب|شاخص"_s, 60),
            readOnlyColumn(u"NameAcc"_s, u"حساب|نام"_s, 150, {}, F::Count),
            readOnlyColumn(u"CodeAcc"_s, u"حساب|کد"_s, 80),
            readOnlyColumn(u"NameSaller"_s, u"بازاریاب"_s, 100),
            editable(u"CarNumber"_s, u"ش.پ خودرو"_s, 90),
            editable(u"transferee"_s, u"تحويل گيرنده"_s, 110),
            readOnlyColumn(u"NameDriverCar"_s, u"راننده"_s, 110),
            readOnlyColumn(u"NameDistribution"_s, u"پخش کننده"_s, 110),
            editable(u"Explanation"_s, u"توضيح"_s, 180)};
}

} // namespace

TForm_AcMainWorkStuff_4Details::TForm_AcMainWorkStuff_4Details(InvoiceWorkServices services, QWidget *parent)
    : InvoiceWorkForm(std::move(services), {kFormCode, kLayoutTopic, QSize(1100, 600), QSize()}, parent)
{
    setObjectName(u"Form_AcMainWorkStuff_4Details"_s);
    setWindowTitle(u"جزئیات فاکتور ها"_s);
    // One window for the run: closing hides it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // Has to run before addMenus, which hangs its items on the grid created here.
    buildUi();
    addMenus();
    addKeys();
}

// ------------------------------------------------------------------ build

void TForm_AcMainWorkStuff_4Details::buildUi()
{
    auto *dates = new InvoiceDatePair(this);
    MaskDate01 = dates->first();
    MaskDate02 = dates->second();
    reportLayout()->addWidget(dates->panel());
    reportLayout()->addWidget(buildLegend());
    DBGrid_Work = addReportGrid("DBGrid_Work", detailColumns());
    DBGrid_Work->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                 | QAbstractItemView::AnyKeyPressed);
    // The column is found by field name, so this must follow addReportGrid, which receives the
    // columns. A view does not take ownership of a column delegate; making the grid its parent
    // ties their lifetimes together.
    DBGrid_Work->setItemDelegateForColumn(DBGrid_Work->columnOf(u"WorkDate"_s),
                                          new MaskedCellDelegate(kDateMask, DBGrid_Work));
    // With this policy Qt builds the context menu from the grid's own actions, so no separate menu
    // handler is needed.
    DBGrid_Work->setContextMenuPolicy(Qt::ActionsContextMenu);
    // Both objects are watched because key presses reach the grid itself, while mouse events,
    // including the double click that opens a picker, reach its viewport.
    DBGrid_Work->installEventFilter(this);
    DBGrid_Work->viewport()->installEventFilter(this);
    reportLayout()->addWidget(DBGrid_Work, 1);
    reportLayout()->addWidget(buildButtons());
    dates->setAfterSecond(DBGrid_Work, {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Up});
    // Without an environment the answer is false, and the test of env() comes first so that pro()
    // is not reached through a null pointer.
    dates->setDateCheck([this](const QString &date) {
        return env() && env()->pro().PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    });
}

// The titles of the columns the user may edit, each shown while its column
// is.
QWidget *TForm_AcMainWorkStuff_4Details::buildLegend()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(new QLabel(u"گزینه های که میتوانید ویرایش نمایید :"_s, panel));
    // The field name ties a label to its column, so each one must match a field in detailColumns.
    // The title is display text only.
    const QList<std::pair<QString, QString>> editableTitles{
        {u"WorkDate"_s, u"سررسید"_s},           {u"CarNumber"_s, u"ش.پ خودرو"_s},
        {u"transferee"_s, u"تحويل گيرنده"_s},   {u"NameDriverCar"_s, u"راننده"_s},
        {u"NameDistribution"_s, u"پخش کننده"_s}, {u"Explanation"_s, u"توضيح"_s}};
    for (const auto &[field, title] : editableTitles) {
        auto *label = new QLabel(title, panel);
        label->setObjectName(u"Label_"_s + field);
        row->addWidget(label);
        // The panel owns the label as its parent; the list keeps a plain pointer for showLegend.
        m_legend.append({field, label});
    }
    row->addStretch(1);
    return panel;
}

QWidget *TForm_AcMainWorkStuff_4Details::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    addButton(row, "Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); });
    addButton(row, "Bit_Save", u"ذخيره F6"_s, [this] { Bit_SaveClick(); });
    addButton(row, "Bit_F11", u"چاپF11"_s, [this] { printList(); });
    // Created hidden. The same search stays reachable through F4 and the context menu.
    addButton(row, "Bit_F4", u"جستجوي ستوني F4"_s, [this] { columnSearch(); })->hide();
    row->addStretch(1);
    addButton(row, "Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    return panel;
}

void TForm_AcMainWorkStuff_4Details::addMenus()
{
    DBGridEh *g = DBGrid_Work;
    addMenuItem(g, "N_PrintReport", u"چاپ گزارش F11"_s, [this] { printList(); });
    addMenuSeparator(g);
    addMenuItem(g, "N_PrintFactore", u"چاپ فاکتور F10"_s, [this] { printThisInvoice(); });
    addMenuSeparator(g);
    addMenuItem(g, "N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    addMenuItem(g, "N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, [this] { accountReport(); });
    addMenuSeparator(g);
    addMenuItem(g, "N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportList(); });
    addMenuItem(g, "N_SearchCol", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

// Each key calls the method its button calls, so a change to a command belongs in that method and
// reaches both.
void TForm_AcMainWorkStuff_4Details::addKeys()
{
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { Bit_SaveClick(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { printList(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { columnSearch(); });
}

// ------------------------------------------------------------------ show

void TForm_AcMainWorkStuff_4Details::prepare()
{
    // The dates start from the environment's working date, not from the system clock. With
    // 1403/02/10 as that date, the shift by -1 gives a range of 1403/02/09 to 1403/02/10. Without
    // an environment both boxes stay empty.
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    MaskDate01->setText(env() ? env()->pro().PRO_Date_IncDec(today, -1) : QString());
    MaskDate02->setText(today);
}

// The list is read once the form is ready, on its first showing.
void TForm_AcMainWorkStuff_4Details::showEvent(QShowEvent *event)
{
    InvoiceWorkForm::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored. As closing only hides the window, m_shown stays true, and showing it again does
    // not read here, which would drop unsaved edits.
    if (m_shown || event->spontaneous())
        return;
    m_shown = true;
    Bit_F5Click();
    showLegend();
    MaskDate01->setFocus();
}

void TForm_AcMainWorkStuff_4Details::showLegend()
{
    // as_const keeps the loop from detaching the implicitly shared list. A field the grid does not
    // have gives a negative column and hides its label, just as a hidden column does.
    for (const auto &[field, label] : std::as_const(m_legend)) {
        const int column = DBGrid_Work->columnOf(field);
        label->setVisible(column >= 0 && !DBGrid_Work->isColumnHidden(column));
    }
}

// Without the report right of sale invoices nothing is read.
void TForm_AcMainWorkStuff_4Details::Bit_F5Click()
{
    // Closing comes before the checks, so a refused call leaves an empty list and not the rows of
    // an earlier range.
    closeReport();
    if (TS4_CanView != 11 || !env() || !mayReport(u"StrSaleStuff"_s, kReportRight))
        return;
    openReport(u"AvAc_MainWorkStuff_4Details"_s, {{u"@DocDate01"_s, MaskDate01->text()},
                                                  {u"@DocDate02"_s, MaskDate02->text()},
                                                  {u"@IDInput_Int"_s, kSale},
                                                  {u"@YearsID_In"_s, int(env()->details().YearsID)}});
}

// ------------------------------------------------------------------ save

bool TForm_AcMainWorkStuff_4Details::Bit_SaveClick()
{
    // The steps are: ask, check that there are rows, finish the open edit, write, read again. Each
    // early return answers false before anything is written.
    if (!prompts() || !env())
        return false;
    if (!prompts()->ask(u"تغییرات ذخیره شود"_s, u"پاک"_s, u"بله"_s, u"خیر"_s, mtWarning, false))
        return false;
    MemoryTable &rows = reportTable();
    if (!rows.Active() || rows.IsEmpty())
        return false;
    // Text in an open cell editor is not yet in the table. postEditor moves it into the row and
    // Post ends the row's edit, so a value still being typed when F6 is pressed is saved too.
    DBGrid_Work->postEditor();
    if (rows.state() != MemoryTable::State::Browse)
        rows.Post();
    try {
        // The connection belongs to this one save and is released when the try block ends, whether
        // by success or by exception. A missing one is turned into an exception so that it takes
        // the same error path as a failed write.
        std::unique_ptr<CompanyConnection> company = companyConnection(*env());
        if (!company)
            throw std::runtime_error("No company database is open");
        // A failure thrown out of this call goes to the catch below and skips the read that
        // follows, since reading again would throw the edits away.
        rows.ApplyUpdates(*company, [this, &company](const MemoryTable::Change &change) {
            writeChange(*company, change);
        });
    } catch (const std::exception &e) {
        // The general error handler tells it; the edits stay for another try.
        reportError(e, true, u"Saving the invoice details failed"_s);
        return false;
    }
    // Refreshes the rows after the write, so that the next save sends the EditVersion the database
    // holds now.
    Bit_F5Click();
    return true;
}

// Only edits reach the database: the list adds and removes no invoice.
void TForm_AcMainWorkStuff_4Details::writeChange(ProcedureCaller &company, const MemoryTable::Change &change) const
{
    if (change.state != MemoryTable::RowState::Modified)
        return;
    // EditVersion goes out with its old value, the one the row was read with, while the other
    // fields carry their new values. The driver is sent as id and name, the distributor as id
    // alone.
    company.call(u"AU_MainWorkStuff_4Details"_s,
                 {{u"@Id_In"_s, change.newValue(u"Id"_s)},
                  {u"@EditVersion_In"_s, change.oldValue(u"EditVersion"_s)},
                  {u"@WorkDate_In"_s, change.newValue(u"WorkDate"_s)},
                  {u"@CarNumber_In"_s, change.newValue(u"CarNumber"_s)},
                  {u"@transferee_In"_s, change.newValue(u"transferee"_s)},
                  {u"@ID4DriverCar_In"_s, change.newValue(u"ID4DriverCar"_s)},
                  {u"@NameDriverCar_In"_s, change.newValue(u"NameDriverCar"_s)},
                  {u"@ID4Distribution_In"_s, change.newValue(u"ID4Distribution"_s)},
                  {u"@Explanation_In"_s, change.newValue(u"Explanation"_s)}});
}

// ------------------------------------------------------------------ pickers

void TForm_AcMainWorkStuff_4Details::pickPerson(int role)
{
    MemoryTable &rows = reportTable();
    if (!CurrentRow::present(rows) || !work().pickOfRole)
        return;
    // A picker closed without a choice returns here, before Edit, so the row is not marked as
    // changed.
    const auto picked = work().pickOfRole(this, role);
    if (!picked)
        return;
    // Any role other than the driver's is written to the distributor fields, so callers must pass
    // one of the two roles. Id and name change within one Edit and Post and therefore stay a pair;
    // the database sees them at the next save.
    const bool driver = role == kDriverRole;
    rows.Edit();
    rows.setValue(driver ? u"ID4DriverCar"_s : u"ID4Distribution"_s, picked->id);
    rows.setValue(driver ? u"NameDriverCar"_s : u"NameDistribution"_s, picked->name);
    rows.Post();
}

// Zero means the cell holds no person, and gridEvent relies on that. Columns are looked up at each
// call, so reordering detailColumns needs no change here.
int TForm_AcMainWorkStuff_4Details::personRoleOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return 0;
    if (index.column() == DBGrid_Work->columnOf(u"NameDriverCar"_s))
        return kDriverRole;
    if (index.column() == DBGrid_Work->columnOf(u"NameDistribution"_s))
        return kDistributionRole;
    return 0;
}

// ------------------------------------------------------------------ list commands

void TForm_AcMainWorkStuff_4Details::printList()
{
    const QString today = env() ? env()->details().Tarikh_Main : QString();
    // The carriage returns split the heading into title, date range and report date.
    printGridAsked(DBGrid_Work,
                   windowTitle() + u"\r"_s + u" از تاریخ "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text()
                       + u"\r"_s + u"تاریخ گزارش: "_s + today,
                   false);
}

void TForm_AcMainWorkStuff_4Details::printThisInvoice()
{
    // The key field of this list is Id, and the row's own ID_Input tells which kind of invoice to
    // print.
    printRowInvoice(reportTable(), u"Id"_s, int(CurrentRow::whole(reportTable(), u"ID_Input"_s)));
}

void TForm_AcMainWorkStuff_4Details::editAccount()
{
    editRowAccount(reportTable());
}

void TForm_AcMainWorkStuff_4Details::accountReport()
{
    openForm(kAccountReport, u"گزارش حساب"_s, CurrentRow::whole(reportTable(), u"Id_Acc"_s), MaskDate01->text(),
             MaskDate02->text());
}

QString TForm_AcMainWorkStuff_4Details::exportList()
{
    return exportGrid(DBGrid_Work, u"WorkStuffDetails_"_s, QString(),
                      u"تاریخ: "_s + MaskDate01->text() + u" تا "_s + MaskDate02->text());
}

void TForm_AcMainWorkStuff_4Details::columnSearch()
{
    searchColumn(DBGrid_Work);
}

// ------------------------------------------------------------------ keys

bool TForm_AcMainWorkStuff_4Details::eventFilter(QObject *watched, QEvent *event)
{
    // Events that gridEvent declines, and those of other objects, still go to the base class.
    if ((watched == DBGrid_Work || watched == DBGrid_Work->viewport()) && gridEvent(event))
        return true;
    return InvoiceWorkForm::eventFilter(watched, event);
}

// Insert adds no row; the driver and distributor cells open their pickers.
bool TForm_AcMainWorkStuff_4Details::gridEvent(QEvent *event)
{
    // The first press of a double click has already made the clicked cell current, so the current
    // index serves mouse and keyboard alike. Returning true keeps the grid from handling the
    // double click itself.
    const int role = personRoleOf(DBGrid_Work->currentIndex());
    if (event->type() == QEvent::MouseButtonDblClick && role != 0) {
        pickPerson(role);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Insert)
        return true;
    if (role == 0 || !plainKey(key))
        return false;
    // The choice depends on the key, its text and what the cell shows now. A declined key returns
    // false and goes on to the grid.
    if (!PersonCellKeys::opensPicker(key->key(), key->text(), DBGrid_Work->currentIndex().data().toString()))
        return false;
    pickPerson(role);
    return true;
}
