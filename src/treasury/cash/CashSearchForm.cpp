/*
 * Lists the cash and bank lines of one day in a grid and runs the commands on them. Showing the
 * window, choosing a granted kind, F5, Enter in the date box and a day step that moves the date
 * all end in Bit_ViewClick, which empties the table, loads it again and sets the titles. m_kind is
 * the kind the load passes on; it is 0 when the checked kind is not granted, so it can differ from
 * the checked button. Edit, delete, sheet print and averaging are left to the callbacks in
 * m_services, and an unset one does nothing.
 */
#include "treasury/cash/CashSearchForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentListStepping.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsColumn.h"
#include "hub/users/RightsSource.h"
#include "platform/data/CurrentRow.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/ScreenFit.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TextNumberProcedures.h"
#include "treasury/cash/CashSearchKinds.h"
#include "treasury/cheques/ChequeAccountTools.h"
#include "treasury/cheques/ChequeFormControls.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr quint16 kReportRight = 4;
constexpr int kDesignWidth = 980;
constexpr int kDesignHeight = 430;
const QString kProcedure = u"AV_ViewAllDetailOfChek"_s;
const QString kStepProcedure = u"AV_StepMainChek"_s;
const QString kFee = u"Fee"_s;

// Positions of the grid's columns as the items count them: the tick column
// is 0, the date 1; 1 to 5 act on the cash or bank account, 6 to 8 on the
// counter account.
constexpr int kLastAccountColumn = 5;
// Both limits rest on the order in columnsFor: date 1, number 2, sheet 3, account pair 4 and 5,
// amount 6, counter pair 7 and 8. A column added before the last pair means changing them and
// currentCellAccount.
constexpr int kLastCounterColumn = 8;

GridColumn column(const char *field, const QString &title, int width)
{
    return GridColumn::of(field, title, width, true);
}

GridColumn tick()
{
    // Bound to Id, but recognised by its Checkbox flag, by which the export and the column search
    // leave this column out.
    GridColumn c = column("Id", QString(), 24);
    c.Checkbox = true;
    return c;
}

} // namespace

// The services are moved into the member first, because buildUi already dereferences accounts and
// records while making the menu; both must be set by the caller.
CashSearchForm::CashSearchForm(CashSearchServices services, bool detailMode, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_detail(detailMode)
{
    setWindowTitle(u"جستجو ، ویرایش نقد و بانک"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The design size; a smaller screen keeps the buttons in view.
    setMinimumSize(kDesignWidth + 25, kDesignHeight + 120);
    // Opens at 1005 by 700 over a minimum of 1005 by 550, so the height can give up 150 pixels on
    // a small screen.
    resize(kDesignWidth + 25, kDesignHeight + 270);
    // Set before the first showing, since Qt hides a visible window when its flags change.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    buildUi();
}

CashSearchForm::~CashSearchForm() = default;

// ------------------------------------------------------------------ build

void CashSearchForm::buildUi()
{
    auto *box = new QVBoxLayout(this);
    auto *work = new QWidget(this);
    work->setObjectName(u"Panel_Work"_s);
    auto *top = new QHBoxLayout(work);
    top->setContentsMargins(0, 0, 0, 0);
    top->addWidget(buildFilters(), 1);
    box->addWidget(work);

    DBGrid_View = new DBGridEh(this);
    DBGrid_View->setObjectName(u"DBGrid_View"_s);
    // The grid gets the address of the member table, the same one that loadRows refills and
    // Bit_ViewClick closes.
    DBGrid_View->setTable(&DataSP4_WorkCashOrBank);
    DBGrid_View->setFooterVisible(true);
    DBGrid_View->setFilterRowVisible(true);
    DBGrid_View->setSearchPanelVisible(true);
    // Without a kind the group titles are the general ones; bindColumns puts in the kind's own
    // after a load.
    DBGrid_View->setGridColumns(columnsFor(nullptr));
    connect(DBGrid_View, &QAbstractItemView::doubleClicked, this, [this] { Bit_PrintClick(); });
    connect(DBGrid_View->dataModel(), &DataGridModel::ticksChanged, this, [this] { fillTickedSum(); });
    box->addWidget(DBGrid_View, 1);
    box->addWidget(buildButtons());
    buildMenu();
}

QWidget *CashSearchForm::buildFilters()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    auto *kinds = new QGroupBox(u"  نوع عملیات    "_s, panel);
    kinds->setObjectName(u"RzGroup_Kind"_s);
    auto *kindRow = new QHBoxLayout(kinds);
    for (const CashSearchKind &k : CashSearchKind::all()) {
        auto *radio = new QRadioButton(k.caption, kinds);
        // checkedKind finds the kind again by this object name, so it has to stay equal to
        // radioName.
        radio->setObjectName(QString::fromLatin1(k.radioName));
        // Connected to clicked, not toggled: setUp checks the first button from code, and that
        // must not start a load of its own.
        connect(radio, &QRadioButton::clicked, this, [this, code = k.code] { chooseKind(code); });
        kindRow->addWidget(radio);
        // Kept in the order of CashSearchKind::all(); setUp takes the first one, so that list may
        // not be empty.
        m_kindButtons << radio;
    }
    row->addWidget(kinds);

    auto *search = new QGroupBox(u"  جستجو بر اساس    "_s, panel);
    search->setObjectName(u"RzGroup_Search"_s);
    auto *searchRow = new QHBoxLayout(search);
    Radio_SDate = new QRadioButton(u"تاريخ"_s, search);
    Radio_SDate->setObjectName(u"Radio_SDate"_s);
    MaskDate = ChequeFormControls::dateEdit("MaskDate", search);
    MaskDate->setMaxLength(10);
    // Lets eventFilter take Enter and the page keys before the line edit handles them.
    MaskDate->installEventFilter(this);
    Label_ReviewDoc = ChequeFormControls::label("Label_ReviewDoc", u"مرور = Page Up , Page Down"_s, search);
    Label_ReviewDoc->hide();
    // The hint starts hidden and appears when setUp checks the date button, which is why the
    // connection is made before that.
    connect(Radio_SDate, &QRadioButton::toggled, Label_ReviewDoc, &QWidget::setVisible);
    searchRow->addWidget(Radio_SDate);
    searchRow->addWidget(MaskDate);
    searchRow->addWidget(Label_ReviewDoc);
    row->addWidget(search, 1);
    return panel;
}

QWidget *CashSearchForm::buildButtons()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_Button"_s);
    auto *row = new QHBoxLayout(panel);
    const auto add = [this, panel, row](const char *name, const QString &text, std::function<void()> run) {
        QPushButton *b = ChequeFormControls::button(name, text, panel);
        connect(b, &QPushButton::clicked, this, std::move(run));
        row->addWidget(b);
        return b;
    };
    add("Bit_View", u"نمايش F5"_s, [this] { Bit_ViewClick(); });
    add("Bit_Edit", u"ويرايش F2"_s, [this] { Bit_EditClick(); });
    add("Bit_Del", u"پاک F8"_s, [this] { Bit_DelClick(); });
    add("Bit_Print", u"چاپ برگه F11"_s, [this] { Bit_PrintClick(); });
    // Shown with the family's buttons; it has no action of its own.
    add("BitBtn1", u"چاپ گزارش"_s, [] {});
    row->addStretch(1);
    add("Bit_Exit", u"بستن Esc"_s, [this] { close(); });
    return panel;
}

// The line's accounts (edit, create, turnover), then the export, the
// due-date averaging and the column search.
void CashSearchForm::buildMenu()
{
    // The document context is passed as a function, so it is built when first asked for and not
    // with every window.
    m_accountTools = new ChequeAccountTools(*m_services.accounts, *m_services.records, nullptr,
                                            [this] { return context(); }, ChequeAccountTools::Controls(), this);
    // The account is also passed as a function, since it depends on the cell that is current at
    // the time of asking.
    QMenu *menu = m_accountTools->menuFor(DBGrid_View, [this] { return currentCellAccount(); },
                                          {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s,
                                           u"N_Grid_ReportAcc"_s});
    menu->addSeparator();
    const auto item = [this, menu](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = menu->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, [this] { N_RaisSelectedClick(); });
    item("F41", u"جستجوی درون ستونی F4"_s, [this] { columnSearch(); });
}

// The design columns; the account columns of the detail-account mode show
// the ledger account and the detail account instead of index and name.
QList<GridColumn> CashSearchForm::columnsFor(const CashSearchKind *kind) const
{
    // The text before the bar in a title is the group title. For the account and counter columns
    // it comes from the kind, so one list of columns serves every kind.
    const QString account = kind ? kind->accountTitle : u"نقد / بانک"_s;
    const QString counter = kind ? kind->counterTitle : u"طرف حساب"_s;
    GridColumn fee = column("Fee", u"مبلغ"_s, 110);
    fee.DisplayFormat = u"###,"_s;
    fee.FooterKind = GridColumn::Footer::Sum;
    QList<GridColumn> out{tick(), column("DocDate", u"سند|تاریخ"_s, 75), column("ID_Doc", u"سند|شماره"_s, 60),
                          column("IdMain", u"شناسه عملیات"_s, 60)};
    // Both modes add exactly two columns here and two after the amount. That keeps the amount at
    // position 6 in either mode, which currentCellAccount relies on.
    if (m_detail)
        out << column("Mn_Name", account + u"|حساب"_s, 110) << column("Mn_NameTafsili", account + u"|تفصیل"_s, 110);
    else
        out << column("Mn_Shakhes", account + u"|شاخص"_s, 60) << column("Mn_Name", account + u"|نام حساب"_s, 140);
    out << fee;
    if (m_detail)
        out << column("Lv01_Name", counter + u"|حساب"_s, 110) << column("Lv01_NameTafsili", counter + u"|تفصیل"_s, 110);
    else
        out << column("Lv01_Shakhes", counter + u"|شاخص"_s, 60) << column("Lv01_Name", counter + u"|نام"_s, 140);
    out << column("Lv01_Explanation", u"شرح"_s, 150) << column("CodeCostCentral", u"مرکز هزینه|شماره"_s, 55)
        << column("NameCostCentral", u"مرکز هزینه|نام"_s, 90) << column("CodeProjectCentral", u"پروژه|شماره"_s, 55)
        << column("NameProjectCentral", u"پروژه|نام"_s, 90);
    return out;
}

// ------------------------------------------------------------------ show

void CashSearchForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The window system sends such an event when, for example, a minimised window comes back.
    // Skipping it keeps the date, kind and rows the user was working with.
    if (event->spontaneous())
        return;
    // The fitting to the screen is done once for each window object; later showings only run setUp
    // again.
    if (!m_placed && screen()) {
        ScreenFit::cutAndCentre(this);
        m_placed = true;
    }
    setUp();
}

// Every showing starts again on today's cash receipts.
void CashSearchForm::setUp()
{
    MaskDate->setText(m_services.accounts->environment().details().Tarikh_Main);
    m_kindButtons.first()->setChecked(true);
    // Starts from 0 and takes the checked kind's code only with the right to report on it. This
    // has to be settled before Bit_ViewClick, since loadRows passes m_kind on.
    m_kind = 0;
    if (const CashSearchKind *k = checkedKind(); k && mayReport(k->rightsColumn))
        m_kind = k->code;
    Radio_SDate->setChecked(true);
    MaskDate->setFocus();
    Bit_ViewClick();
    // Comes after the load, so the stored layout is applied to columns that already carry the
    // kind's titles.
    settings().restore(this, DBGrid_View);
}

FormSettings CashSearchForm::settings() const
{
    // Saving on close and restoring on showing both go through here, so that they use the same
    // key.
    return FormSettings(m_services.accounts->environment(), kFormNUpMenu, kFormNUpMenu);
}

void CashSearchForm::closeEvent(QCloseEvent *event)
{
    // The layout is saved first, while the grid still has its rows. The selection is dropped
    // before the table closes, as it refers to those rows.
    settings().save(this, DBGrid_View);
    DBGrid_View->clearSelectedRows();
    DataSP4_WorkCashOrBank.Close();
    QWidget::closeEvent(event);
}

bool CashSearchForm::mayReport(const QString &column) const
{
    // Refuses on an empty column name, on a missing rights source and on any answer other than 1.
    // The order of the tests keeps a null m_services.rights from being used.
    return !column.isEmpty() && m_services.rights
           && m_services.rights->PRO_GetStatusOneCol_OfTableK(
                  int(m_services.accounts->environment().details().UserID), column, kReportRight)
                  == 1;
}

// A kind the user may not list leaves the list as it was; later loads pass
// kind 0.
void CashSearchForm::chooseKind(int code)
{
    // Cleared before the checks, so that an early return leaves 0 and not the code of the kind
    // chosen before.
    m_kind = 0;
    const CashSearchKind *k = CashSearchKind::find(code);
    if (!k || !mayReport(k->rightsColumn))
        return;
    m_kind = code;
    Bit_ViewClick();
}

// The kind whose button is checked, granted or not; m_kind tells what was loaded. The address of a
// list element is returned, so all() has to give a lasting list. Null when no button is checked or
// no name matches.
const CashSearchKind *CashSearchForm::checkedKind() const
{
    for (QRadioButton *radio : m_kindButtons)
        if (radio->isChecked())
            for (const CashSearchKind &k : CashSearchKind::all())
                if (radio->objectName() == QLatin1String(k.radioName))
                    return &k;
    return nullptr;
}

// ------------------------------------------------------------------ rows

void CashSearchForm::Bit_ViewClick()
{
    // The sum belongs to ticks on the old rows, and a filter left over from the old list could
    // hide the new ones, so both go before the load.
    clearTickedSum();
    DBGrid_View->dataModel()->clearFilters();
    DataSP4_WorkCashOrBank.Close();
    loadRows();
    bindColumns();
}

void CashSearchForm::loadRows()
{
    HubEnvironment &env = m_services.accounts->environment();
    const QString date = MaskDate->text();
    try {
        // The same date goes in as start and end, which makes the range one day. @IDInput gets the
        // kind in both modes, @InpUnit_Code_In only in the plain mode; with detail accounts it is
        // 0.
        DataSP4_WorkCashOrBank.load(permittedRows(env.connection().call(
            kProcedure, {{u"@Mn_IdAcc"_s, 0},
                         {u"@Row_IdAcc"_s, 0},
                         {u"@Mn_IdTafsili"_s, 0},
                         {u"@Row_IdTafsili"_s, 0},
                         {u"@DocDate01"_s, date},
                         {u"@DocDate02"_s, date},
                         {u"@WorkDate01"_s, QString()},
                         {u"@WorkDate02"_s, QString()},
                         {u"@IdStatus"_s, 0},
                         {u"@IDInput"_s, m_kind},
                         {u"@InpUnit_Code_In"_s, m_detail ? 0 : m_kind},
                         {u"@Id_InpUnit_In"_s, 0},
                         {u"@YearsID_In"_s, 0},
                         {u"@CommericalType_In"_s, 0}})));
    } catch (const std::exception &e) {
        // A failed load leaves the table closed, so no rows of an earlier day stand under the new
        // date. The error is reported here and does not travel on into Qt's event handling.
        DataSP4_WorkCashOrBank.Close();
        env.reportError(&e, true, u"Reading the cash and bank lines failed"_s, objectName());
    }
}

// Kind 0 (the chosen kind is not granted) lists every kind of the day: the
// lines of a kind the user may not report on are left out, so that no right
// is passed by.
DataSet CashSearchForm::permittedRows(const DataSet &lines) const
{
    const int kindField = lines.fieldIndex(u"ID_Input"_s);
    // A kind other than 0 was set by setUp or chooseKind, which checked its right already, so its
    // rows need no second look.
    if (m_kind != 0 || kindField < 0)
        return lines;
    // Remembers the answer for each kind during this load: 200 rows of three kinds ask for rights
    // three times, not 200. Being local, it lets a changed right count from the next load on.
    QHash<int, bool> granted;
    QVector<QVariantList> kept;
    for (const QVariantList &row : lines.allRows()) {
        const int kind = row.at(kindField).toInt();
        auto it = granted.find(kind);
        if (it == granted.end()) {
            quint32 lookup = quint32(kind);
            // A kind for which the lookup gives an empty column name is refused by mayReport, and
            // its rows are dropped.
            it = granted.insert(kind, mayReport(RightsColumn::PRO_ColName_4TsAccessUser(lookup)));
        }
        if (*it)
            kept << row;
    }
    // The field names are kept even when no row is, so lookups by field name work on an empty list
    // too.
    return DataSet(lines.fieldNames(), std::move(kept));
}

// The group titles follow the kind (kind 0 keeps the titles shown); the
// widths and order the user left stay.
void CashSearchForm::bindColumns()
{
    const CashSearchKind *kind = CashSearchKind::find(m_kind);
    if (kind) {
        // Starts from the columns as shown and copies only the titles over from the design.
        // Setting the design columns themselves would throw away the user's widths and order.
        QList<GridColumn> shown = DBGrid_View->gridColumns();
        const QList<GridColumn> design = columnsFor(kind);
        for (GridColumn &c : shown)
            for (const GridColumn &d : design)
                if (c.FieldName.compare(d.FieldName, Qt::CaseInsensitive) == 0)
                    c.Title = d.Title;
        DBGrid_View->setGridColumns(shown);
    }
    // Gives the commands a current row straight after a load.
    DataSP4_WorkCashOrBank.First();
}

bool CashSearchForm::hasRows() const
{
    return CurrentRow::present(DataSP4_WorkCashOrBank);
}

qint64 CashSearchForm::currentWhole(const QString &field) const
{
    // Edit, delete, print and the account lookup all read the current row through this, so they
    // act on that row and not on the ticked ones.
    return CurrentRow::whole(DataSP4_WorkCashOrBank, field);
}

// ------------------------------------------------------------------ sums

void CashSearchForm::clearTickedSum()
{
    DBGrid_View->dataModel()->setTickedFooterTextOf(kFee, QString());
    // The text is set in the model, so the grid is asked to repaint.
    DBGrid_View->viewport()->update();
}

void CashSearchForm::fillTickedSum()
{
    clearTickedSum();
    QVector<int> positions;
    // Record numbers count from 1 and sumWhole takes positions from 0: ticks on records 1 and 3
    // become positions 0 and 2.
    for (int recNo : DBGrid_View->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const int field = DataSP4_WorkCashOrBank.fieldIndex(kFee);
    // With no ticks left the footer stays empty, as cleared above, and does not show a sum of 0.
    if (positions.isEmpty() || field < 0)
        return;
    const std::optional<qint64> sum = DataSP4_WorkCashOrBank.sumWhole(field, &positions);
    if (!sum)
        return;
    DBGrid_View->dataModel()->setTickedFooterTextOf(kFee, TextNumberProcedures::PRO_Bakhsh_Text(QString::number(*sum)));
    DBGrid_View->viewport()->update();
}

// ------------------------------------------------------------------ commands

void CashSearchForm::Bit_EditClick()
{
    if (!hasRows() || !m_services.editLine)
        return;
    // The kind is read from the row and not from m_kind, because a list loaded with kind 0 mixes
    // several kinds.
    m_services.editLine(int(currentWhole(u"ID_Input"_s)), quint32(currentWhole(u"Id"_s)));
}

void CashSearchForm::Bit_DelClick()
{
    if (!hasRows() || !m_services.deleteLine)
        return;
    // Only the answer 1 reloads the list; after any other the rows and the current position stay
    // as they are.
    if (m_services.deleteLine(int(currentWhole(u"ID_Input"_s)), int(currentWhole(u"Id"_s))) == 1)
        Bit_ViewClick();
}

void CashSearchForm::Bit_PrintClick()
{
    // Prints by IdMain, not by the Id that edit and delete use. There is no hasRows test here, so
    // the limit of 1 is what stops a print without a sheet; it also keeps a negative number out of
    // the unsigned cast.
    const qint64 sheet = currentWhole(u"IdMain"_s);
    if (sheet >= 1 && m_services.printSheet)
        m_services.printSheet(quint32(sheet));
}

void CashSearchForm::columnSearch()
{
    if (!hasRows())
        return;
    const DataGridModel &model = *DBGrid_View->dataModel();
    int at = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    // With no current column, or on the tick column, which has no text to search, the search falls
    // back to the date. DocDate must therefore be among the grid's columns.
    if (at < 0 || model.column(at).Checkbox)
        at = model.columnOf(u"DocDate"_s);
    ColumnSearchBox::search(DBGrid_View->dataModel(), DataSP4_WorkCashOrBank.RecordCount(), model.column(at).FieldName,
                            model.column(at).Title, this);
}

// Returns the exporter's answer, or an empty text when there are no rows, no kind is checked or
// the export failed.
QString CashSearchForm::N_ExportEhGrid2ExcelClick()
{
    const CashSearchKind *kind = checkedKind();
    if (!hasRows() || !kind)
        return {};
    HubEnvironment &env = m_services.accounts->environment();
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    // A chooser that was set takes the place of the exporter's own way of asking for the file.
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    QList<GridColumn> columns;
    // Taken from the grid and not from columnsFor, so the sheet follows the columns as the user
    // has them, less the tick column.
    for (const GridColumn &c : DBGrid_View->gridColumns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*DBGrid_View->dataModel(), columns, u"CashOrBank_"_s + kind->sheetKey,
                                            u"تراکنش: "_s + kind->caption,
                                            u"برای "_s + Radio_SDate->text() + u" "_s + MaskDate->text(), true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the cash and bank lines failed"_s, objectName());
    }
    return {};
}

void CashSearchForm::N_RaisSelectedClick()
{
    const CashSearchKind *kind = CashSearchKind::find(m_kind);
    // The side to average on comes from the kind, so nothing happens without one. The grid is
    // handed over whole, and the callback finds the selected rows itself.
    if (kind && m_services.averageSelected)
        m_services.averageSelected(kind->averagingSide, DBGrid_View);
}

// The cash or bank account on the date, number, sheet and account columns;
// the counter account on the amount and its columns; none elsewhere.
quint32 CashSearchForm::currentCellAccount() const
{
    if (!hasRows())
        return 0;
    const int position = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    // Position 3 gives the cash or bank account, position 6 the counter account, and 0 or 9
    // neither. The qMax matters because -1 cast to quint32 would become 4294967295.
    if (position >= 1 && position <= kLastAccountColumn)
        return quint32(qMax<qint64>(0, currentWhole(u"Mn_IdAcc"_s)));
    if (position > kLastAccountColumn && position <= kLastCounterColumn)
        return quint32(qMax<qint64>(0, currentWhole(u"Lv01_IdAcc"_s)));
    return 0;
}

DocumentEngineContext *CashSearchForm::context()
{
    // Made on the first call and then reused. The form keeps ownership, so callers must not delete
    // the pointer or hold it longer than the form lives.
    if (!m_ctx)
        m_ctx = m_services.context ? m_services.context() : HubDocumentContext::make(m_services.accounts->environment());
    return m_ctx.get();
}

// ------------------------------------------------------------------ keys

DocumentListStepping CashSearchForm::stepping() const
{
    // Built anew for each step, so it takes the kind and fiscal year that hold at that moment.
    return DocumentListStepping(m_services.accounts->environment().connection(), m_kind,
                                int(m_services.accounts->environment().details().YearsID), kStepProcedure);
}

// An unfinished date first takes the kind's latest date of the period; the
// list is loaded only when the step moved the date.
void CashSearchForm::stepDay(bool up)
{
    using Box = DocumentListStepping::Box;
    try {
        const DocumentListStepping step = stepping();
        // A full date has ten characters; with seven typed, for example, the box is filled with
        // the latest date first, and the step then starts from there.
        if (MaskDate->text().trimmed().size() < 10)
            MaskDate->setText(step.highest(Box::Date));
        // Read after the filling above, so the filling alone does not count as a move.
        const QString before = MaskDate->text();
        const std::optional<QString> next = step.step(
            Box::Date, up ? DocumentListStepping::Direction::Up : DocumentListStepping::Direction::Down, before);
        // No answer or an empty one leaves the date alone, and the comparison below then skips the
        // load.
        if (next && !next->isEmpty())
            MaskDate->setText(*next);
        if (MaskDate->text() != before)
            Bit_ViewClick();
    } catch (const std::exception &e) {
        m_services.accounts->environment().reportError(&e, true, u"Stepping through the days failed"_s, objectName());
    }
}

bool CashSearchForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == MaskDate && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Only Shift, Ctrl and Alt are tested. Enter on the number pad arrives with Qt's keypad
        // modifier, and a test for no modifiers at all would miss it.
        if (!(key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))) {
            switch (key->key()) {
            case Qt::Key_Return:
            // Returning true ends the handling of the key here, so neither the line edit nor
            // keyPressEvent acts on it again.
            case Qt::Key_Enter: Bit_ViewClick(); return true;
            case Qt::Key_PageUp: stepDay(true); return true;
            case Qt::Key_PageDown: stepDay(false); return true;
            default: break;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CashSearchForm::keyPressEvent(QKeyEvent *event)
{
    // Masked as in eventFilter, so that the keypad modifier does not keep a shortcut from
    // matching.
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    // Ctrl+F5 shows the turnover of the account under the grid's cell.
    if (mods == Qt::ControlModifier && event->key() == Qt::Key_F5) {
        m_accountTools->actOn(ChequeAccountTools::Action::Turnover, currentCellAccount());
        return;
    }
    if (mods == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_F5: Bit_ViewClick(); return;
        case Qt::Key_F2: Bit_EditClick(); return;
        case Qt::Key_F8: Bit_DelClick(); return;
        case Qt::Key_F11: Bit_PrintClick(); return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_Escape: close(); return;
        default: break;
        }
    }
    // Other keys, and the function keys together with Shift or Alt, keep Qt's normal handling.
    QWidget::keyPressEvent(event);
}
