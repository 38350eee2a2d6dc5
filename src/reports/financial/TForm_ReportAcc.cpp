/*
 * Shows the turnover of the chosen account or accounts as voucher rows with filters by date,
 * voucher id and number, and serves as a base that a variant adjusts through captions, columns and
 * switches. Choosing an account writes the hidden id box, whose change starts a plain show through
 * run. That method gathers the filters, opens the query and restores the row remembered from the
 * last edit. Seen stamps live in the loaded rows and in a set of pending removals, and both are
 * written to the database after a toggle in a plain show. The window opens in a fixed order:
 * settings, cleared filters, passed account, default dates, then the first show.
 */
#include "reports/financial/TForm_ReportAcc.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/CommandRow.h"
#include "reports/common/ReportControls.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/common/ReportRangeBox.h"
#include "reports/financial/SeenRowLook.h"
#include "reports/financial/TurnoverGridColumns.h"
#include "reports/financial/TurnoverParameters.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTime>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kSubAccounts = 2;
constexpr int kNoCustomProcedure = 12;
constexpr int kStampOn = 1;
constexpr int kStampOff = 0;
const QSize kLeast(1005, 400);

using ReportControls::namedBox;
using ReportControls::namedEdit;

// Accepts one positive whole number, with spaces around it allowed. A list such as "12,15" fails
// and leaves id at 0, while "-3" fails but leaves id at -3, so callers must look at the result
// before using id.
bool isPlainId(const QString &text, qint64 &id)
{
    bool ok = false;
    id = text.trimmed().toLongLong(&ok);
    return ok && id > 0;
}

} // namespace

TForm_ReportAcc::TForm_ReportAcc(TurnoverServices services, QWidget *parent)
    : TForm_ReportAcc(std::move(services), Variant{}, parent)
{
}

// The base is initialised first and reads services.report before services is moved into
// m_turnover. The variant is copied into the window, so the caller's object need not live on.
TForm_ReportAcc::TForm_ReportAcc(TurnoverServices services, const Variant &variant, QWidget *parent)
    : ReportForm(services.report, Design{variant.formNUpMenu, kLayoutTopic, variant.size, kLeast}, parent),
      m_turnover(std::move(services)), m_variant(variant)
{
    setObjectName(u"Form_ReportAcc"_s);
    setWindowTitle(u"گردش حساب"_s);
    setRunningBalance({});
    // Runs while only this class has been constructed, so a derived window cannot hook into it and
    // has to change or add widgets in its own constructor.
    buildUi();
}

TForm_ReportAcc::~TForm_ReportAcc() = default;

// ------------------------------------------------------------------ layout

void TForm_ReportAcc::buildUi()
{
    reportLayout()->addWidget(buildFilters());
    DBGrid_Report = addReportGrid("DBGrid_Report", TurnoverGridColumns::plain(m_variant.finalNumberColumn));
    reportLayout()->addWidget(DBGrid_Report, 1);
    // Must follow buildFilters, because the account menu is attached to the index and name boxes
    // created there.
    buildMenus();
    addGridMenu(DBGrid_Report);
    reportLayout()->addWidget(buildButtons());
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { Bit_EditClick(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { Bit_F6Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_PrintClick(false); });
}

QWidget *TForm_ReportAcc::buildFilters()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(Panel_App);
    row->addWidget(buildAccountBox(Panel_App), 3);
    row->addWidget(buildOptions(Panel_App), 2);
    return Panel_App;
}

QWidget *TForm_ReportAcc::buildAccountBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    m_accountGrid = grid;
    RzCheck_Date = namedBox("RzCheck_Date", u"تاریخ"_s, box);
    MaskEdit_01 = namedEdit("MaskEdit_01", box);
    MaskEdit_02 = namedEdit("MaskEdit_02", box);
    m_dates = new ReportDateBoxes(RzCheck_Date, MaskEdit_01, MaskEdit_02, this);
    if (env()) {
        TForm_Pro &pro = env()->pro();
        m_dates->setDateCheck(
            [&pro](const QString &date) { return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true); });
    }
    // The lookup opens by itself only while no account index is filled in. With an account already
    // chosen, changing the dates just moves the focus to the index box.
    m_dates->setAfterEnd([this] {
        Ed_Shakh->setFocus();
        if (Ed_Shakh->text().trimmed().isEmpty())
            lookup(Qt::Key_Return, QString());
    });
    grid->addWidget(RzCheck_Date, 0, 0);
    grid->addWidget(MaskEdit_01, 0, 1);
    grid->addWidget(new QLabel(u"تا"_s, box), 0, 2);
    grid->addWidget(MaskEdit_02, 0, 3);

    RzCheck_IDDoc = namedBox("RzCheck_IDDoc", u"شناسه"_s, box);
    Ed_IDDoc01 = namedEdit("Ed_IDDoc01", box);
    Ed_IDDoc02 = namedEdit("Ed_IDDoc02", box);
    // The range helper works on these three widgets and is asked for its two bounds in run, so the
    // widgets have to stay alive as long as it does.
    m_ids = std::make_unique<ReportRangeBox>(RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02);
    RzCheck_NumDoc = namedBox("RzCheck_NumDoc", u"شماره"_s, box);
    Ed_NumDoc01 = namedEdit("Ed_NumDoc01", box);
    Ed_NumDoc02 = namedEdit("Ed_NumDoc02", box);
    m_numbers = std::make_unique<ReportRangeBox>(RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02);
    grid->addWidget(RzCheck_IDDoc, 1, 0);
    grid->addWidget(Ed_IDDoc01, 1, 1);
    grid->addWidget(new QLabel(u"تا"_s, box), 1, 2);
    grid->addWidget(Ed_IDDoc02, 1, 3);
    grid->addWidget(RzCheck_NumDoc, 2, 0);
    grid->addWidget(Ed_NumDoc01, 2, 1);
    grid->addWidget(new QLabel(u"تا"_s, box), 2, 2);
    grid->addWidget(Ed_NumDoc02, 2, 3);
    // Registering these controls gives them the Enter, Down and Up movement of moveKey. The index
    // and name boxes are registered separately below, since their keys go to the lookup instead.
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_IDDoc01, Ed_IDDoc02, Ed_NumDoc01, Ed_NumDoc02,
                                                        RzCheck_Date, RzCheck_IDDoc, RzCheck_NumDoc})
        w->installEventFilter(this);

    Ed_Shakh = namedEdit("Ed_Shakh", box);
    Ed_Shakh->setReadOnly(true);
    if (m_variant.digitsOnlyIndex)
        Ed_Shakh->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), Ed_Shakh));
    Ed_Name = namedEdit("Ed_Name", box);
    Ed_Name->setReadOnly(true);
    Ed_IDAcc = namedEdit("Ed_IDAcc", box);
    Ed_IDAcc->hide();
    Ed_Free = namedEdit("Ed_Free", box);
    Ed_Free->hide();
    for (QLineEdit *edit : {Ed_Shakh, Ed_Name})
        edit->installEventFilter(this);
    // This is how a lookup leads to a show: a changed id text runs the plain query. Code that
    // fills the box silently blocks its signals and, when rows are wanted, starts the run itself.
    connect(Ed_IDAcc, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
    Label_Tel = new QLabel(box);
    Label_Tel->setObjectName(u"Label_Tel"_s);
    // Never placed in the layout and kept hidden, but it must exist because lookupAccount hands it
    // over as the target for the address.
    Label_Address = new QLabel(box);
    Label_Address->setObjectName(u"Label_Address"_s);
    Label_Address->hide();
    Label_ViewAccFee = new QLabel(u"0"_s, box);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    grid->addWidget(new QLabel(u"شاخص"_s, box), 3, 0);
    grid->addWidget(Ed_Shakh, 3, 1);
    grid->addWidget(new QLabel(u"نام"_s, box), 3, 2);
    grid->addWidget(Ed_Name, 3, 3, 1, 3);
    grid->addWidget(Label_Tel, 4, 1, 1, 3);
    grid->addWidget(Label_ViewAccFee, 4, 4, 1, 2);
    return box;
}

QWidget *TForm_ReportAcc::buildOptions(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    RzCheck_RemainDate = namedBox("RzCheck_RemainDate", u"نمایش مانده پیش از تاریخ"_s, box);
    RzCheck_RemainDate->setChecked(true);
    RzCheck_AllYears = namedBox("RzCheck_AllYears", u"همه دوره های مالی"_s, box);
    RzCheck_NoVisableAcc = namedBox("RzCheck_NoVisableAcc", u"نمایش حسابهای غیرفعال"_s, box);
    RzCheck_TS4_AccIsUper = namedBox("RzCheck_TS4_AccIsUper", u"نام حساب در شرح سند حساب سرگروه"_s, box);
    for (QCheckBox *b : {RzCheck_RemainDate, RzCheck_AllYears, RzCheck_NoVisableAcc, RzCheck_TS4_AccIsUper})
        column->addWidget(b);
    auto *templ = new QHBoxLayout;
    Ed_PrintReport = namedEdit("Ed_PrintReport", box);
    Ed_PrintReport->setReadOnly(true);
    Speed_PrintReport01 = new QPushButton(u"فایل ..."_s, box);
    Speed_PrintReport01->setObjectName(u"Speed_PrintReport01"_s);
    Speed_PrintReport01->setAutoDefault(false);
    connect(Speed_PrintReport01, &QPushButton::clicked, this, [this] { chooseTemplate(); });
    templ->addWidget(Ed_PrintReport, 1);
    templ->addWidget(Speed_PrintReport01);
    column->addLayout(templ);
    // Hiding the box does not disable the template: its text is still what printing uses and what
    // loadSettings fills.
    Ed_PrintReport->setVisible(m_variant.templateBox);
    Speed_PrintReport01->setVisible(m_variant.templateBox);
    return box;
}

QWidget *TForm_ReportAcc::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    CommandRow::add(row, panel, {{"Bit_F5", u"نمايش اسناد F5"_s, [this] { Bit_F5Click(); }},
                   {"Bit_F6", m_variant.detailsCaption, [this] { Bit_F6Click(); }},
                   {"Bit_Edit", m_variant.editCaption, [this] { Bit_EditClick(); }},
                   {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(false); }},
                   {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); }},
                   {"Bit_Exit", m_variant.exitCaption, [this] { close(); }}});
    row->addStretch(1);
    return panel;
}

void TForm_ReportAcc::buildMenus()
{
    PopupMenu_RepAcc = new QMenu(this);
    PopupMenu_RepAcc->setObjectName(u"PopupMenu_RepAcc"_s);
    const auto item = [this](const char *name, const QString &text, std::function<void()> run) {
        QAction *a = PopupMenu_RepAcc->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(false); });
    item("N_PrintFactore", u"نمایش سند F10"_s, [this] { showVoucher(); });
    item("N_EditFactore", u"ویرایش سند F2"_s, [this] { Bit_EditClick(); });
    item("N_ReportProject", u"گزارش گردش پروژه"_s, [this] { centreTurnover(true); });
    item("N_ReportCostCentral", u"گزارش گردش مرکز هزینه"_s, [this] { centreTurnover(false); });
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editRowAccount(); });
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { selectAllRows(); });
    item("N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { deselectAllRows(); });
    item("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, [this] { averageSelected(); });
    item("N_SaveUserViewRowDoc", u"انتخاب ردیف و ذخیره در تاریخچه  Ctrl+Space"_s, [this] { toggleSeenStamp(); });
    // Acts on the item added just before it, so a new menu item has to go after this line, or the
    // wrong one would be hidden when the variant has no seen stamps.
    PopupMenu_RepAcc->actions().last()->setVisible(m_variant.seenStamps);
    // The grid's search panel does the search this item names.
    item("N_CtrlSpaceF", u"جستجوی پیشرفته در جدول Ctrl+Space+F"_s, [] {});

    auto *accounts = new QMenu(this);
    accounts->setObjectName(u"PopupMenu_Acc"_s);
    QAction *edit = accounts->addAction(u"ويرايش حساب Ctrl+F2"_s);
    edit->setObjectName(u"NAcc_EditAcc"_s);
    connect(edit, &QAction::triggered, this, [this] { editChosenAccount(false); });
    QAction *create = accounts->addAction(u"ساخت حساب Ctrl+Insert"_s);
    create->setObjectName(u"NAcc_CreateAcc"_s);
    connect(create, &QAction::triggered, this, [this] { editChosenAccount(true); });
    for (QLineEdit *e : {Ed_Shakh, Ed_Name}) {
        e->setContextMenuPolicy(Qt::CustomContextMenu);
        // The box is captured by pointer for each connection, so one shared menu opens at
        // whichever of the two boxes was clicked.
        connect(e, &QWidget::customContextMenuRequested, this,
                [accounts, e](const QPoint &at) { accounts->popup(e->mapToGlobal(at)); });
    }
}

void TForm_ReportAcc::addGridMenu(DBGridEh *grid)
{
    grid->setItemDelegate(new GridRowDelegate(&SeenRowLook::of, grid));
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position arrives in viewport coordinates, hence the mapping through the viewport and not
    // the grid.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint &at) { PopupMenu_RepAcc->popup(grid->viewport()->mapToGlobal(at)); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { showVoucher(); });
    grid->installEventFilter(this);
}

// ------------------------------------------------------------------ show

void TForm_ReportAcc::prepare()
{
    // The order matters. Settings come first because the default dates depend on them, and the
    // reset comes before the takeover because it empties the account boxes. The show is started
    // explicitly, since a passed id is written with signals blocked.
    loadSettings();
    resetFilters();
    const qint64 passed = objectPassed();
    if (passed > 0)
        takeOverPassedAccount(passed);
    completeDates();
    Bit_F5Click();
    focusAccount();
}

void TForm_ReportAcc::focusAccount()
{
    Ed_Shakh->setFocus();
}

void TForm_ReportAcc::loadSettings()
{
    if (m_turnover.settings)
        m_settings = m_turnover.settings();
    useTemplateIfPresent(m_settings.PrintReport01);
}

void TForm_ReportAcc::useTemplateIfPresent(const QString &name)
{
    // Leaves the template box as it is when there is no environment or no name, so an earlier
    // valid template is not lost.
    if (!env() || name.trimmed().isEmpty())
        return;
    // The folder and the name are joined as they stand, so PrintFolder has to end with a
    // separator. A stored template whose file is not found there is ignored.
    if (QFileInfo::exists(env()->details().PrintFolder + name))
        Ed_PrintReport->setText(name);
}

void TForm_ReportAcc::resetFilters()
{
    Rownumber_4Edit = 0;
    m_ids->reset();
    m_numbers->reset();
    // The period of the current financial year is the starting point. Dates passed by a caller are
    // written later and replace it.
    if (env())
        m_dates->setPeriod(env()->details().Date4_StartThisYears, env()->details().Date4_EndThisYears);
    RzCheck_Date->setChecked(true);
    clearAccount();
    // Needed because clearAccount works silently: no run follows that would close the rows of the
    // old account.
    closeReport();
}

void TForm_ReportAcc::clearAccount()
{
    // Lasts until the method returns, so emptying the id box does not start a show with
    // half-cleared boxes.
    const QSignalBlocker quiet(Ed_IDAcc);
    for (QLineEdit *edit : {Ed_Free, Ed_IDAcc, Ed_Shakh, Ed_Name})
        edit->clear();
    Label_ViewAccFee->setText(u"0"_s);
}

void TForm_ReportAcc::takeOverPassedAccount(qint64 id)
{
    {
        // The id is written before the dates are set, so a show triggered here would use the wrong
        // range. The blocker ends with this block.
        const QSignalBlocker quiet(Ed_IDAcc);
        Ed_IDAcc->setText(QString::number(id));
    }
    MaskEdit_01->setText(passedStart());
    MaskEdit_02->setText(passedEnd());
    // Completes the passed dates before the account is read. prepare calls it again for the case
    // in which nothing was passed.
    completeDates();
    readPassedAccount(id);
    // One of the conditions in runAllowed. Without it, the first show of a passed account could be
    // refused.
    TS4_CanView = 11;
}

void TForm_ReportAcc::readPassedAccount(qint64 id)
{
    // Without an account hub the index, name and balance stay cleared, yet the id is already set,
    // so the turnover itself can still be shown.
    if (AccountHub *accounts = services().accounts) {
        // This is a reference to the hub's own record and not a copy. Loading the account changes
        // what other users of the hub see, and the fields are read straight after the call.
        AccountRecord &record = accounts->record();
        record.PRO_Get_1AccAndDetails_Of_MainAcc(int(id), 0, 0, 0, 0, 2, 0);
        Ed_Shakh->setText(QString::number(record.Main1Acc.ShakhesAcc));
        Ed_Name->setText(record.Main1Acc.Nm4Acc);
        // The balance is asked for over a fixed wide span, so this label does not depend on the
        // dates chosen in the window.
        Label_ViewAccFee->setText(record.PRO_GetStr_StatusBedBesAcc(quint32(id), u"1300/01/01"_s, u"1500/01/01"_s, 1, 0));
    }
}

void TForm_ReportAcc::completeDates()
{
    m_dates->completeMissing(defaultStart(m_settings.startDays, 0), defaultEnd(m_settings.endDays, 0));
}

void TForm_ReportAcc::finish()
{
    // Removals that were not stored, for example because several accounts were shown, do not carry
    // over to the next use of the window.
    m_removedStamps.clear();
}

// ------------------------------------------------------------------ run

void TForm_ReportAcc::Bit_F5Click()
{
    run(false);
}

void TForm_ReportAcc::Bit_F6Click()
{
    run(true);
}

void TForm_ReportAcc::chooseView(bool details)
{
    // With a single grid there is nothing to switch. run still makes this call before anything
    // else.
    Q_UNUSED(details)
}

bool TForm_ReportAcc::runAllowed() const
{
    return TS4_CanView == 11 && mayReport(u"StrWorkAcc"_s, kReportRight) && accountChosen();
}

bool TForm_ReportAcc::accountChosen() const
{
    // Only blankness is tested, so a text naming several accounts counts as chosen. Steps that
    // need exactly one account use isPlainId as well.
    return !Ed_IDAcc->text().trimmed().isEmpty();
}

ProcParams TForm_ReportAcc::queryParameters(const TurnoverParameters &p) const
{
    return p.params();
}

void TForm_ReportAcc::run(bool details)
{
    chooseView(details);
    // Closing comes before the checks, so a refused run leaves an empty grid rather than rows that
    // no longer match the filters.
    closeReport();
    if (!runAllowed() || !env())
        return;
    // Ticks the option when the hub's array holds a positive entry. It is read into the parameters
    // further down, so this has to come first; nothing in this method unticks it.
    if (AccountHub *accounts = services().accounts; accounts && accounts->IDArray_4SelecedRow[1] > 0)
        RzCheck_TS4_AccIsUper->setChecked(true);
    TurnoverParameters p;
    p.accounts = Ed_IDAcc->text();
    p.from = m_dates->from();
    p.to = m_dates->to();
    p.startId = m_ids->first();
    p.endId = m_ids->second();
    p.startNum = m_numbers->first();
    p.endNum = m_numbers->second();
    // A detailed show takes its kind from the variant, so a derived report can change it without
    // another run method.
    p.kind = details ? m_variant.detailsKind : kPlainRows;
    p.broughtForward = RzCheck_RemainDate->isChecked();
    p.headAccountName = RzCheck_TS4_AccIsUper->isChecked();
    p.allPeriods = RzCheck_AllYears->isChecked();
    p.years = int(env()->details().YearsID);
    p.user = int(env()->details().UserID);
    // Remembers what the loaded rows are. storeSeenStamps compares it with the plain kind and
    // writes nothing after any other show.
    Ts4_WhatBitBtn = p.kind;
    // Pending removals refer to the rows being replaced. The new rows arrive with the stamps as
    // stored, so an old removal must not be applied to them later.
    m_removedStamps.clear();
    if (!openReport(procedure(), queryParameters(p)))
        return;
    reportTable().Last();
    // A position saved by Bit_EditClick wins over the last row. With 12 remembered the cursor goes
    // to record 12; a lookup sets it to 0, and the result of another account then opens at its
    // end.
    if (Rownumber_4Edit > 0)
        reportTable().setRecNo(Rownumber_4Edit);
    afterRun();
}

DBGridEh *TForm_ReportAcc::shownGrid() const
{
    return DBGrid_Report;
}

// ------------------------------------------------------------------ stamps

void TForm_ReportAcc::toggleSeenStamp()
{
    MemoryTable &table = reportTable();
    DBGridEh *grid = shownGrid();
    if (!hasRows() || table.RecNo() < 1)
        return;
    DataGridModel *model = grid->dataModel();
    // The table counts records and the grid counts its own rows, so the number has to be
    // translated. A negative result means the record has no row in the grid, and nothing is
    // changed.
    const int row = model->rowOfRecNo(table.RecNo());
    if (row < 0)
        return;
    // Both states are read before the edit, because the edit overwrites the stamp date that the
    // decision and the removal list depend on.
    const bool selected = model->isTicked(row);
    const bool stamped = SeenRowLook::isStamped(table.value(u"UserViewDate"_s).toString());
    const qint64 voucherRow = rowWhole(u"IDRow_Doc"_s);
    table.Edit();
    // A tick or a stamp alone is enough to clear both. A stamped but unticked row loses its stamp
    // on the first press and gets stamp and tick on the second.
    if (selected || stamped) {
        table.setValue(u"UserViewDate"_s, QString());
        // Only a row that carried a stamp and has a voucher row id is queued. A merely ticked row
        // just loses its tick.
        if (stamped && voucherRow > 0)
            m_removedStamps.insert(voucherRow);
        table.Post();
        model->setTicked(row, false);
    } else {
        table.setValue(u"UserViewDate"_s, env() ? env()->details().Tarikh_Main : QString());
        // Cancels a removal still waiting for this row. storeSeenStamps sends the stamps first and
        // the removals after them, so a leftover entry would take the new stamp away again.
        m_removedStamps.remove(voucherRow);
        table.Post();
        model->setTicked(row, true);
    }
    storeSeenStamps();
}

// Only after a plain show: each selected row gets the user's stamp, each
// stamp removed since the last storing goes, and every other stamp of the
// user stays as it was.
void TForm_ReportAcc::storeSeenStamps()
{
    if (!keepsSeenStamps() || Ts4_WhatBitBtn != kPlainRows || !hasRows() || !env())
        return;
    qint64 account = 0;
    // A stamp is stored under one account id. With "12,15" in the box there is no single account
    // to file it under, so the error is reported and nothing is sent.
    if (!isPlainId(Ed_IDAcc->text(), account)) {
        env()->reportError(nullptr, false, u"Seen stamps are kept for one account only"_s, objectName());
        return;
    }
    const TAppDetail &app = env()->details();
    QString time = m_turnover.clockText ? m_turnover.clockText() : QTime::currentTime().toString(u"HH:mm:ss"_s);
    // A clock text may be padded with a space: " 9:05:07" is sent as "9:05:07".
    time.remove(u' ');
    const auto store = [&](qint64 row, int on) {
        // Failures are caught per row, so one that cannot be stored is reported and the remaining
        // rows are still sent.
        try {
            env()->connection().call(u"AU_UserViewRowDoc"_s, {{u"@IDUser_In"_s, qint64(app.UserID)},
                                                              {u"@IDAcc_In"_s, account},
                                                              {u"@IDRowDoc_In"_s, row},
                                                              {u"@Date4Sel_In"_s, app.Tarikh_Main},
                                                              {u"@Time4Sel_In"_s, time},
                                                              {u"@Ts4Stamp_In"_s, on}});
        } catch (const std::exception &e) {
            reportError(e, false, u"Storing a seen stamp failed"_s);
        }
    };
    MemoryTable &table = reportTable();
    // The field position is looked up once, outside the loop over the selected rows.
    const int rowField = table.fieldIndex(u"IDRow_Doc"_s);
    for (int recNo : shownGrid()->selectedRecNos()) {
        // Record numbers start at 1 and valueAt counts from 0, so record 1 is read at position 0.
        // Rows without a positive voucher row id have nothing to stamp and are passed over.
        const qint64 row = MemoryTable::wholeNumberOf(table.valueAt(recNo - 1, rowField));
        if (row > 0)
            store(row, kStampOn);
    }
    for (qint64 row : std::as_const(m_removedStamps))
        store(row, kStampOff);
    m_removedStamps.clear();
}

// ------------------------------------------------------------------ drill-downs

void TForm_ReportAcc::showVoucher()
{
    if (hasRows() && m_turnover.showVoucher)
        m_turnover.showVoucher(int(rowWhole(u"DecisiveNum"_s)), quint32(rowWhole(u"id_MnDoc"_s)));
}

void TForm_ReportAcc::Bit_EditClick()
{
    if (!reportTable().Active() || !hasRows())
        return;
    // Remembered before the editor opens, so the next show of the same account can return to this
    // row.
    Rownumber_4Edit = reportTable().RecNo();
    if (m_turnover.editDocument)
        m_turnover.editDocument(int(rowWhole(u"InpUnit_Code"_s)), quint32(rowWhole(u"Id_InpUnit"_s)),
                                quint32(rowWhole(u"id_MnDoc"_s)), quint32(rowWhole(u"IDRow_Doc"_s)));
}

void TForm_ReportAcc::centreTurnover(bool project)
{
    // The flag only decides which field supplies the id. The request is otherwise the same for a
    // project and a cost centre, and a row with neither, giving an id below 1, opens nothing.
    const qint64 id = rowWhole(project ? u"IdProjectCentral"_s : u"IdCostCentral"_s);
    if (id < 1 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kCostProjectTurnover;
    request.IDObject_4Work = int(id);
    request.pairs.set(0, u"Ed_FormNUpMenu"_s, QString::number(kCostProjectTurnover));
    services().route(request);
}

void TForm_ReportAcc::editRowAccount()
{
    // Takes the account of the current row, which can differ from the one in the box when several
    // accounts are shown; editChosenAccount works on the box instead.
    const qint64 id = rowWhole(u"Id_Acc"_s);
    if (id > 0 && m_turnover.editAccount)
        m_turnover.editAccount(false, quint32(id));
}

void TForm_ReportAcc::editChosenAccount(bool create)
{
    if (!m_turnover.editAccount)
        return;
    qint64 id = 0;
    const bool one = isPlainId(Ed_IDAcc->text(), id);
    // Creating always opens the editor, with the chosen account as its id or 0 when none or
    // several are chosen. Editing needs exactly one, so "12,15" does nothing there.
    if (create)
        m_turnover.editAccount(true, one ? quint32(id) : 0);
    else if (one)
        m_turnover.editAccount(false, quint32(id));
}

void TForm_ReportAcc::averageSelected()
{
    if (m_turnover.averageSelected)
        m_turnover.averageSelected(shownGrid());
}

// ------------------------------------------------------------------ print and export

QString TForm_ReportAcc::rangeText() const
{
    return m_dates->rangeText(u"از تاريخ  :  "_s, u"  تا  "_s);
}

void TForm_ReportAcc::Bit_PrintClick(bool design)
{
    if (hasRows() && m_turnover.print)
        m_turnover.print(printsGoods(), reportTable(), Ed_Name->text(), rangeText(), Ed_PrintReport->text(), design);
}

// The template chosen is every user's template of the voucher and account
// reports.
void TForm_ReportAcc::chooseTemplate()
{
    const QString folder = env() ? env()->details().PrintFolder : QString();
    // A supplied chooser replaces the file dialog completely. Both report a cancelled choice as an
    // empty path.
    const QString path = m_turnover.chooseTemplate
                             ? m_turnover.chooseTemplate(this, folder)
                             : QFileDialog::getOpenFileName(this, QString(), folder, u"Print(*.fr3)"_s);
    if (path.isEmpty())
        return;
    // Only the file name is kept, so the template has to lie in PrintFolder to be found again when
    // the settings are next loaded.
    const QString name = QFileInfo(path).fileName();
    if (name == Ed_PrintReport->text())
        return;
    Ed_PrintReport->setText(name);
    if (!env())
        return;
    try {
        // The slot number builds both names. Slot 1 calls AU_PrintReport01_4AllUsers with the
        // parameter @PrintReport01_In.
        const QString column = u"PrintReport0%1"_s.arg(templateSlot());
        env()->connection().call(u"AU_"_s + column + u"_4AllUsers"_s, {{u"@"_s + column + u"_In"_s, name}});
    } catch (const std::exception &e) {
        // The new name stays in the box even when storing fails, so this window still prints with
        // it.
        reportError(e, false, u"Storing the report template failed"_s);
    }
    // Reads the settings back so that m_settings reflects what is stored. The template box is not
    // touched by this.
    if (m_turnover.settings)
        m_settings = m_turnover.settings();
}

QString TForm_ReportAcc::sheetName() const
{
    return m_variant.sheetPrefix + indexText();
}

QString TForm_ReportAcc::indexText() const
{
    return Ed_Shakh->text();
}

QString TForm_ReportAcc::N_ExportEhGrid2ExcelClick()
{
    return exportGrid(shownGrid(), sheetName(), exportHeading(), m_dates->rangeText(u"از تاریخ : "_s, u"  تا  "_s));
}

QString TForm_ReportAcc::exportHeading() const
{
    return u"نام حساب: "_s + Ed_Name->text() + u" -کد: "_s + Ed_Shakh->text();
}

// ------------------------------------------------------------------ lookup and keys

void TForm_ReportAcc::lookup(int key, const QString &keyText)
{
    lookupAccount({Ed_IDAcc, Ed_Shakh, Ed_Name, Ed_Free}, key, keyText);
}

void TForm_ReportAcc::lookupAccount(const LookupBoxes &boxes, int key, const QString &keyText)
{
    // The remembered record belongs to the account shown so far and would point to an unrelated
    // row in the next result.
    Rownumber_4Edit = 0;
    AccountHub *accounts = services().accounts;
    if (!accounts || !env())
        return;
    // The context is owned by this method and destroyed when it returns, so nothing may hold on to
    // it after the lookup call.
    std::unique_ptr<DocumentEngineContext> ctx =
        services().context ? services().context() : HubDocumentContext::make(*env());
    if (!ctx)
        return;
    // The hub of this window always replaces the one in the context, while rights are filled in
    // only where the context brought none of its own.
    ctx->accounts = accounts;
    if (!ctx->rights)
        ctx->rights = services().rights;
    HeaderLookupTarget t;
    t.Ed_IdAcc = boxes.id;
    t.Ed_Shak = boxes.index;
    t.Ed_Name = boxes.name;
    t.Edt_DescAcc = boxes.description;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = MaskEdit_01;
    t.NextObj = boxes.name;
    t.Lab_Tel = Label_Tel;
    t.Lab_Address = Label_Address;
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = kNoCustomProcedure;
    // Without this variant switch the lookup keeps its default selection mode.
    if (m_variant.multiplePick)
        custom.TS4MultiSelected_In = HeaderAccountLookup::kMultipleChoice;
    // No show is started here. When the target is this window's id box, a changed id triggers it
    // through the textChanged connection.
    HeaderAccountLookup(*ctx).PRO_ShowAcc(this, t, kSubAccounts, key, custom, keyText);
}

bool TForm_ReportAcc::lookupKey(QObject *watched, const QKeyEvent *key)
{
    // Enter opens the lookup only in the index box and only while it is blank. In the name box, or
    // with an index present, Enter is left to the widget.
    if (!opensLookup(key, watched == Ed_Shakh && Ed_Shakh->text().trimmed().isEmpty()))
        return false;
    lookup(key->key(), key->text().trimmed());
    return true;
}

// Typing, Backspace, or Enter where the box's rule lets Enter open it; never
// with a modifier held.
bool TForm_ReportAcc::opensLookup(const QKeyEvent *key, bool enterOpens)
{
    // The keypad modifier is not tested, so digits from the keypad open the lookup as well.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    const bool enter = (k == Qt::Key_Return || k == Qt::Key_Enter) && enterOpens;
    // "7" falls in the key range, a Persian letter is recognised by its printable text, and F2
    // passes neither test, so it remains available as a command key.
    const bool typing = k == Qt::Key_Backspace || (k >= Qt::Key_Slash && k <= Qt::Key_Z)
                        || (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint());
    return enter || typing;
}

// Enter and Down move to the next control, Up to the one before.
bool TForm_ReportAcc::moveKey(QObject *watched, const QKeyEvent *key)
{
    Q_UNUSED(watched)
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        focusNextChild();
        return true;
    case Qt::Key_Up:
        focusPreviousChild();
        return true;
    default:
        return false;
    }
}

bool TForm_ReportAcc::gridKey(DBGridEh *grid, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
        if (m_variant.seenStamps)
            toggleSeenStamp();
        // Ctrl+Space is consumed even when the variant has no stamps; otherwise the table would
        // apply its own selection change to the row.
        return true;
    default:
        return false;
    }
}

bool TForm_ReportAcc::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick && (watched == Ed_Shakh || watched == Ed_Name)) {
        // Passes Enter straight to the lookup, so a double click opens it even when an index is
        // present, where the key itself would not.
        lookup(Qt::Key_Return, QString());
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Ed_Shakh || watched == Ed_Name)
        return lookupKey(watched, key);
    if (auto *grid = qobject_cast<DBGridEh *>(watched); grid && grids().contains(grid))
        return gridKey(grid, key) || ReportForm::eventFilter(watched, event);
    // Returning false hands the key on to the control, so combinations such as Ctrl+C in a range
    // box are not taken for movement.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    return moveKey(watched, key);
}
