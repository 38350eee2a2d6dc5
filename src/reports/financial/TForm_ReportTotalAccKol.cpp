/*
 * Builds the ledger-book window, runs its report and sends the result to print, PDF files, a
 * spreadsheet or the turnover of one account. The constructor settles the variant and the running
 * balance before it builds the controls; prepare() later fills them with defaults and runs the
 * first report. Bit_F5Click() closes the old result, gathers the controls through params() and
 * opens the variant's procedure, and the output commands then work on that shared table. The
 * account choice reaches the query only through the hidden Ed_IDAcc, which chooseAll() empties and
 * the account lookup is given as its target. During the PDF export the table is filtered to one
 * ledger at a time, with TS4_WorkOnPrint barring a second run.
 */
#include "reports/financial/TForm_ReportTotalAccKol.h"

#include "hub/HubEnvironment.h"
#include "platform/files/DesktopFolder.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportAccountLookup.h"
#include "reports/common/ReportControls.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/common/ReportRangeBox.h"
#include "reports/financial/LedgerBookExport.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
// The two values sent as @DailyOrMonthly; params() picks one from the Monthly radio button.
constexpr int kDaily = 11;
constexpr int kMonthly = 12;
constexpr int kLedgerOnly = 1;
// DocType values that lineLook() colours. This 11 is matched against a row's field and has nothing
// to do with kDaily, which is also 11.
constexpr int kOpeningLine = 11;
constexpr int kClosingLines[] = {221, 222};
const QSize kSize(990, 640);
const QSize kLeast(990, 590);

using Footer = GridColumn::Footer;
using ReportControls::namedBox;
using ReportControls::namedEdit;

// The default grid when a variant brings no columns. The order matters: journalColumns() moves the
// description by its position, so a column put in before it changes what gets moved.
QList<GridColumn> bookColumns()
{
    return {readOnlyColumn(u"DocDate"_s, u"تاریخ"_s, 80, {}, Footer::Count),
            readOnlyColumn(u"CodeKol"_s, u"حساب|کد"_s, 70),
            readOnlyColumn(u"NameKol"_s, u"حساب|نام"_s, 200),
            readOnlyColumn(u"DescRow"_s, u"شرح"_s, 220),
            readOnlyColumn(u"SumBed"_s, u"مبلغ|بدهکار"_s, 110, u"###,"_s, Footer::Sum),
            readOnlyColumn(u"SumBes"_s, u"مبلغ|بستانکار"_s, 110, u"###,"_s, Footer::Sum),
            readOnlyColumn(u"RemainStr"_s, u"وضعیت|تشخیص"_s, 40),
            readOnlyColumn(u"RemainFee"_s, u"وضعیت|مانده"_s, 110, u"###,"_s)};
}

// Names the fields for the footer. They must match the FieldName values in the grid's columns,
// variant columns included, because buildUi() passes these footers with whichever set is used.
ReportFooters bookFooters()
{
    ReportFooters f;
    f.labelField = u"DescRow"_s;
    f.debitField = u"SumBed"_s;
    f.creditField = u"SumBes"_s;
    return f;
}

// The opening lines maroon on olive, the closing lines purple on the
// active caption's colour.
GridRowLook lineLook(const MemoryTable &table, int pos, const QString &)
{
    GridRowLook look;
    const int field = table.fieldIndex(u"DocType"_s);
    // A table without a DocType field gives kind 0, which matches no special line, so its rows
    // keep the plain look.
    const int kind = field >= 0 ? int(table.recordWhole(pos, field)) : 0;
    if (kind == kOpeningLine) {
        look.text = QColor(0x80, 0, 0);
        look.background = QColor(0x80, 0x80, 0);
    } else if (kind == kClosingLines[0] || kind == kClosingLines[1]) {
        look.text = QColor(0x80, 0, 0x80);
        look.background = QColor(0xb9, 0xd1, 0xea);
    } else {
        // Ordinary rows leave with an untouched look, before the selection colours below are set.
        return look;
    }
    // A selected special line keeps its text colour and only darkens its background, so its kind
    // can still be told. A factor of 130 divides the brightness by 1.3: olive at 128, 128, 0
    // becomes about 98, 98, 0.
    look.selectedText = look.text;
    look.selectedBackground = look.background.darker(130);
    return look;
}

} // namespace

// The plain book is the variant with all its default values, so both constructors share one path.
TForm_ReportTotalAccKol::TForm_ReportTotalAccKol(LedgerBookServices services, QWidget *parent)
    : TForm_ReportTotalAccKol(std::move(services), Variant{}, parent)
{
}

// The base class is initialised first, so services.report is read before services is moved into
// m_book. After that move the parameter must not be used; the body works from the members.
TForm_ReportTotalAccKol::TForm_ReportTotalAccKol(LedgerBookServices services, const Variant &variant, QWidget *parent)
    : ReportForm(services.report, Design{variant.formNUpMenu, variant.formNUpMenu, kSize, kLeast}, parent),
      m_book(std::move(services)), m_variant(variant)
{
    setObjectName(m_variant.objectName);
    setWindowTitle(m_variant.caption);
    // Must come before buildUi(), which hands these columns to the grid.
    if (m_variant.columns.isEmpty())
        m_variant.columns = bookColumns();
    RunningBalance::Fields balance;
    balance.debit = u"SumBed"_s;
    balance.credit = u"SumBes"_s;
    // The balance starts again when the variant's group field changes, the same field that splits
    // the PDF export into files.
    balance.restartKey = m_variant.groupField;
    setRunningBalance(balance);
    buildUi();
}

TForm_ReportTotalAccKol::~TForm_ReportTotalAccKol() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportTotalAccKol::buildUi()
{
    reportLayout()->addWidget(buildFilters());
    DBGrid_Report = addReportGrid("DBGrid_Report", m_variant.columns, bookFooters());
    DBGrid_Report->setItemDelegate(new GridRowDelegate(&lineLook, DBGrid_Report));
    // A variant without search and sort loses the filter row, the search panel and sorting
    // together, leaving the rows in the order the table gives.
    if (!m_variant.searchAndSort) {
        DBGrid_Report->setFilterRowVisible(false);
        DBGrid_Report->setSearchPanelVisible(false);
        DBGrid_Report->setSortingEnabled(false);
    }
    reportLayout()->addWidget(DBGrid_Report, 1);
    reportLayout()->addWidget(buildButtons());
    // The menu attaches itself to DBGrid_Report, so the grid has to exist by now.
    buildMenu();
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_PrintClick(false); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { openTurnover(); });
}

QWidget *TForm_ReportTotalAccKol::buildFilters()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *grid = new QGridLayout(panel);
    RzCheck_Date = namedBox("RzCheck_Date", u"تاریخ"_s, panel);
    MaskEdit_01 = namedEdit("MaskEdit_01", panel);
    MaskEdit_02 = namedEdit("MaskEdit_02", panel);
    m_dates = new ReportDateBoxes(RzCheck_Date, MaskEdit_01, MaskEdit_02, this);
    // Ed_NameSelectAcc is still null here. The lambda reads the member only when it runs, so it
    // must not be called before the edit is created further down.
    m_dates->setAfterEnd([this] { Ed_NameSelectAcc->setFocus(); });
    RzCheck_NumDoc = namedBox("RzCheck_NumDoc", u"شماره"_s, panel);
    Ed_NumDoc01 = namedEdit("Ed_NumDoc01", panel);
    Ed_NumDoc02 = namedEdit("Ed_NumDoc02", panel);
    // Held by a unique_ptr, while the date helper above is given this form as its parent.
    m_numbers = std::make_unique<ReportRangeBox>(RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02);
    const QList<QList<QWidget *>> lines{{RzCheck_Date, MaskEdit_01, MaskEdit_02},
                                        {RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02}};
    for (qsizetype r = 0; r < lines.size(); ++r) {
        grid->addWidget(lines[r][0], int(r), 0);
        grid->addWidget(lines[r][1], int(r), 1);
        grid->addWidget(new QLabel(u"تا"_s, panel), int(r), 2);
        grid->addWidget(lines[r][2], int(r), 3);
    }

    auto *accounts = new QGroupBox(u"حساب"_s, panel);
    auto *accountRow = new QHBoxLayout(accounts);
    Radio_AllAcc = new QRadioButton(u"همه"_s, accounts);
    Radio_AllAcc->setObjectName(u"Radio_AllAcc"_s);
    Radio_AllAcc->setChecked(true);
    Radio_SelectAcc = new QRadioButton(u"حساب (ها) خاص"_s, accounts);
    Radio_SelectAcc->setObjectName(u"Radio_SelectAcc"_s);
    Ed_NameSelectAcc = namedEdit("Ed_NameSelectAcc", accounts);
    // Read-only because the name comes from the account lookup; the event filter turns clicks and
    // keys in this box into a call of that lookup.
    Ed_NameSelectAcc->setReadOnly(true);
    Ed_NameSelectAcc->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_AllAcc, Radio_SelectAcc, Ed_NameSelectAcc})
        accountRow->addWidget(w);
    // Uses clicked, which setChecked() does not emit, so chooseAll() can tick this button itself
    // without being called again.
    connect(Radio_AllAcc, &QRadioButton::clicked, this, [this] { chooseAll(); });
    Ed_IDAcc = namedEdit("Ed_IDAcc", panel);
    Ed_Free = namedEdit("Ed_Free", panel);
    // Hidden holders for the lookup: Ed_IDAcc keeps the ids that params() sends, and Ed_Free takes
    // values this form does not use.
    Ed_IDAcc->hide();
    Ed_Free->hide();
    grid->addWidget(accounts, 0, 4, 1, 3);

    // Radio buttons exclude one another within one parent, so this second box keeps the daily or
    // monthly choice apart from the account choice.
    auto *modes = new QGroupBox(u"نوع"_s, panel);
    auto *modeRow = new QHBoxLayout(modes);
    Radio_Daily = new QRadioButton(u"روزانه"_s, modes);
    Radio_Daily->setObjectName(u"Radio_Daily"_s);
    Radio_Daily->setChecked(true);
    Radio_Monthly = new QRadioButton(u"ماهانه"_s, modes);
    Radio_Monthly->setObjectName(u"Radio_Monthly"_s);
    modeRow->addWidget(Radio_Daily);
    modeRow->addWidget(Radio_Monthly);
    grid->addWidget(modes, 1, 4);
    Ed_Desc4Row = namedEdit("Ed_Desc4Row", panel);
    grid->addWidget(new QLabel(u"شرح"_s, panel), 1, 5);
    grid->addWidget(Ed_Desc4Row, 1, 6);
    return panel;
}

QWidget *TForm_ReportTotalAccKol::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    const struct
    {
        const char *name;
        QString caption;
        std::function<void()> run;
    } buttons[] = {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                   {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(false); }},
                   {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); }},
                   {"Bit_PDFExport", u"خروجی PDF"_s, [this] { Bit_PDFExportClick(); }},
                   {"Bit_Exit", u"بستن"_s, [this] { close(); }}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.caption, panel);
        button->setObjectName(QString::fromLatin1(b.name));
        // In a dialog an auto-default button can be pressed by Enter in an edit box; turning it
        // off keeps Enter for the fields.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.run);
        row->addWidget(button);
        // The one button whose pointer is kept, because the PDF export disables it while it runs.
        if (QLatin1String(b.name) == QLatin1String("Bit_PDFExport"))
            Bit_PDFExport = button;
    }
    row->addStretch(1);
    return panel;
}

void TForm_ReportTotalAccKol::buildMenu()
{
    PopupMenu_Rep = new QMenu(this);
    PopupMenu_Rep->setObjectName(u"PopupMenu_Rep"_s);
    // Adds a menu item under a fixed object name. An empty function makes a hidden item with
    // nothing connected, which is how the entries at the end are given.
    const auto item = [this](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = PopupMenu_Rep->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
        else
            a->setVisible(false);
    };
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, [this] { openTurnover(); });
    // Items this book keeps out of sight; they do nothing.
    item("N_EditDoc", u"ویرایش سند F2"_s, {});
    item("N_DeleteDoc", u"پاک کردن سند F8"_s, {});
    item("N_PrintDoc", u"چاپ کردن سند F11"_s, {});
    item("N_SearchInColumn", u"جستجوی درون ستونی F4"_s, {});
    DBGrid_Report->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in its viewport's coordinates, so the viewport does the
    // mapping; mapping from the grid itself would shift the menu by the headers and frame.
    connect(DBGrid_Report, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupMenu_Rep->popup(DBGrid_Report->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ show and run

void TForm_ReportTotalAccKol::prepare()
{
    // Resets the form, then runs the report once. The dates, numbers, accounts and description
    // must all be set before Bit_F5Click(), which reads them straight from the controls.
    TS4_WorkOnPrint = false;
    RzCheck_Date->setChecked(true);
    if (env()) {
        const TAppDetail &app = env()->details();
        m_dates->setPeriod(app.Date4_StartThisYears, app.Date4_EndThisYears);
        MaskEdit_01->setText(app.Date4_StartThisYears);
        MaskEdit_02->setText(defaultEnd(0, 0));
    }
    m_numbers->reset();
    chooseAll();
    Ed_Desc4Row->setText(m_variant.description);
    Bit_F5Click();
    MaskEdit_01->setFocus();
}

bool TForm_ReportTotalAccKol::monthly() const
{
    return Radio_Monthly->isChecked();
}

QString TForm_ReportTotalAccKol::modeName() const
{
    return monthly() ? m_variant.monthlyName : m_variant.dailyName;
}

QList<GridColumn> TForm_ReportTotalAccKol::journalColumns()
{
    QList<GridColumn> columns = bookColumns();
    // By position: DocDate, CodeKol, NameKol, DescRow becomes DocDate, DescRow, CodeKol, NameKol.
    columns.move(3, 1);   // the description after the date
    for (GridColumn &c : columns)
        if (c.FieldName == u"RemainStr"_s || c.FieldName == u"RemainFee"_s)
            c.Visible = false;
    return columns;
}

ProcParams TForm_ReportTotalAccKol::params() const
{
    // Reads the controls as they are at the moment of the call. An empty @IDAcc_In stands for all
    // accounts, the state chooseAll() leaves, and the year is 0 when there is no environment.
    return {{u"@DecisiveNum01"_s, m_numbers->first()},
            {u"@DecisiveNum02"_s, m_numbers->second()},
            {u"@IDMain01"_s, 0},
            {u"@IDMain02"_s, 0},
            {u"@DocDate01"_s, m_dates->from()},
            {u"@DocDate02"_s, m_dates->to()},
            {u"@IDAcc_In"_s, Ed_IDAcc->text()},
            {u"@DescRow_In"_s, Ed_Desc4Row->text().trimmed()},
            {u"@DailyOrMonthly"_s, monthly() ? kMonthly : kDaily},
            {u"@YearsID_In"_s, env() ? int(env()->details().YearsID) : 0}};
}

void TForm_ReportTotalAccKol::Bit_F5Click()
{
    // Closed before the checks, so a refused run leaves no earlier result on show.
    closeReport();
    if (TS4_CanView != 11 || !env() || !mayReport(u"StrWorkAcc"_s, kReportRight))
        return;
    openReport(m_variant.procedure, params());
}

// ------------------------------------------------------------------ accounts

void TForm_ReportTotalAccKol::chooseAll()
{
    // Clearing the ids is what widens the query; params() does not look at the radio button.
    Radio_AllAcc->setChecked(true);
    Ed_IDAcc->clear();
    Ed_NameSelectAcc->clear();
}

// Opens the account lookup on this form's edits, passing on the key and text that started it so
// that typing can begin the search. Ed_Free is given for two targets because neither value is
// needed here.
void TForm_ReportTotalAccKol::chooseAccounts(int key, const QString &keyText)
{
    Radio_SelectAcc->setChecked(true);
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_IDAcc;
    t.Ed_Shak = Ed_Free;
    t.Ed_Name = Ed_NameSelectAcc;
    t.Edt_DescAcc = Ed_Free;
    t.PriorObj = MaskEdit_02;
    t.NextObj = Ed_NameSelectAcc;
    ReportAccountLookup::show(services(), this, t, kLedgerOnly, key, keyText);
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportTotalAccKol::rangeText() const
{
    QString range;
    if (RzCheck_Date->isChecked())
        range = u"تاریخ "_s + MaskEdit_01->text() + u" تا "_s + MaskEdit_02->text();
    if (RzCheck_NumDoc->isChecked()) {
        // Tells whether a date part with any text is there. The fixed words and spaces alone make
        // 10 characters (6 and 4), so two empty date boxes add no separator, while two
        // ten-character dates give 30.
        if (range.size() > 10)
            range += u" - "_s;
        range += u"شماره "_s + QString::number(m_numbers->first()) + u" تا "_s + QString::number(m_numbers->second());
    }
    return range;
}

void TForm_ReportTotalAccKol::Bit_PrintClick(bool design)
{
    // Does nothing without rows or when no print service was supplied. The same call serves
    // printing and the layout designer, told apart by the flag.
    if (hasRows() && m_book.printBook)
        m_book.printBook(reportTable(), m_dates->rangeText(u"از تاريخ  :  "_s, u"  تا  "_s), design);
}

// One file for every ledger account of the result; a second press while
// the export runs does nothing.
QList<qint64> TForm_ReportTotalAccKol::Bit_PDFExportClick()
{
    QList<qint64> written;
    MemoryTable &table = reportTable();
    if (TS4_WorkOnPrint || !table.Active() || !env())
        return written;
    // The filter is dropped before the emptiness test and before the codes are gathered, so a
    // narrowed grid still exports every ledger of the result.
    table.clearFilter();
    if (table.IsEmpty())
        return written;
    const LedgerBookExport::Place place{env()->details().Folder4Export, env()->sqlDetails().IDUnit_Co,
                                        int(env()->details().YearsShowingID), m_variant.book, modeName()};
    QString folder = LedgerBookExport::folderOf(place);
    if (!QDir().mkpath(folder)) {
        env()->reportError(nullptr, false, u"The folder of the ledger files cannot be made: "_s + folder, objectName());
        folder.clear();
    }
    // Set only after the early returns, so none of them has to undo it. exporting() reports this
    // flag.
    TS4_WorkOnPrint = true;
    Bit_PDFExport->setEnabled(false);
    const int codeField = table.fieldIndex(m_variant.groupField);
    // The list of codes is made once, before the first filter is set; collecting it inside the
    // loop would see only the current ledger's rows.
    for (const qint64 code : LedgerBookExport::codesOf(table, m_variant.groupField)) {
        // Replaces the previous ledger's filter. The field index and code are captured by value,
        // so the filter does not depend on the loop variable staying alive.
        table.setFilter([codeField, code](const MemoryTable &t, int record) {
            return t.recordWhole(record, codeField) == code;
        });
        if (!table.IsEmpty() && m_book.exportLedger) {
            m_book.exportLedger(table, rangeText(), QString::number(code), folder);
            written << code;
        }
    }
    // Gives the grid all rows again after the last ledger's filter.
    table.clearFilter();
    TS4_WorkOnPrint = false;
    Bit_PDFExport->setEnabled(true);
    // A supplied showFolder takes the place of the desktop's own, and is called even with an empty
    // folder; the desktop one is skipped then.
    if (m_book.showFolder)
        m_book.showFolder(folder);
    else if (!folder.isEmpty())
        DesktopFolder::showFileFolder(folder);
    return written;
}

QString TForm_ReportTotalAccKol::N_ExportEhGrid2ExcelClick()
{
    // The heading names the chosen accounts, or says all. With the default variant the name passed
    // on is ReportTotalAcc_Daily or ReportTotalAcc_Monthly.
    const QString heading =
        Radio_AllAcc->isChecked() ? u"همه حساب ها"_s : u"کل ها: "_s + Ed_NameSelectAcc->text();
    return exportGrid(DBGrid_Report, m_variant.sheetPrefix + modeName(), heading,
                      m_dates->rangeText(u"از تاریخ : "_s, u"  تا  "_s));
}

void TForm_ReportTotalAccKol::openTurnover()
{
    if (!hasRows() || !services().route || !env())
        return;
    // The turnover is asked for by the row's IDAcc, not by the ledger code shown in the grid; a
    // row whose id is zero or less opens nothing.
    const qint64 account = MemoryTable::wholeNumberOf(reportTable().value(u"IDAcc"_s));
    if (account <= 0)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(account);
    const QString date = reportTable().value(u"DocDate"_s).toString();
    // Relies on ten-character dates with the day last: 1403/05/17 keeps its first 8 characters,
    // 1403/05/, and becomes 1403/05/01. Without this option the period starts with the fiscal
    // year; either way it ends on the row's date.
    request.StartDate_4Work =
        m_variant.turnoverFromMonthStart ? date.left(8) + u"01"_s : env()->details().Date4_StartThisYears;
    request.EndDate_4Work = date;
    request.ID4_WorkType = 0;
    services().route(request);
}

// ------------------------------------------------------------------ keys

bool TForm_ReportTotalAccKol::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_NameSelectAcc) {
        // Entering the box by keyboard or from the date boxes only marks the choice; the query
        // stays unnarrowed until the lookup fills Ed_IDAcc.
        if (event->type() == QEvent::FocusIn)
            Radio_SelectAcc->setChecked(true);
        if (event->type() == QEvent::MouseButtonPress) {
            // A click carries no key, so a plain 0 key with empty text is passed in its place.
            // Returning true keeps the press from the edit itself.
            chooseAccounts(Qt::Key_0, QString());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (ReportAccountLookup::opensOn(*key)) {
                chooseAccounts(key->key(), key->text().trimmed());
                return true;
            }
            // Combinations with Shift, Ctrl or Alt go on to the edit without passing through the
            // base form's filter, unlike the other keys that do not open the lookup.
            if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                return false;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
