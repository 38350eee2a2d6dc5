/*
 * Lists the voucher rows of the chosen cost centres or projects, plain or with invoice lines, in
 * one of two grids of which one is visible at a time. The hidden id box ties the window together:
 * the lookup is handed that box, and a change of its text starts a plain show. A show goes through
 * run, which picks grid and template, closes the old result, checks whether it may run and then
 * opens the query with the filter values. Print, export and averaging follow the view flag set
 * there, while drill-downs read the current row. The record number saved on editing brings later
 * shows back to that row until a lookup or a new opening resets it.
 */
#include "reports/financial/TForm_RepDoc4CostProject.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/GridRowDelegate.h"
#include "reports/common/ReportControls.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/financial/SeenRowLook.h"
#include "reports/financial/TurnoverGridColumns.h"
#include "reports/financial/TurnoverParameters.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kReportRight = 4;
constexpr int kLayoutTopic = 4030100;
constexpr int kManyCentres = 11;
constexpr int kUseInReport = 12;
const QSize kSize(1005, 600);
const QSize kLeast(1005, 450);

// The plain template serves the plain grid. The other two serve the goods grid, and chooseView
// picks between them by whether the second-unit quantity column is visible.
const QString kPlainTemplate = u"RepDoc4CostProject.fr3"_s;
const QString kGoodsTemplate = u"RepDoc4CostProjectWithWorkStuff_Un01.fr3"_s;
const QString kGoodsMainUnitTemplate = u"RepDoc4CostProjectWithWorkStuff_Un02.fr3"_s;

using ReportControls::namedBox;
using ReportControls::namedEdit;

} // namespace

// The base class is initialised before the members, so services.turnover.report is read before
// services is moved into m_services. Code in the body has to use m_services, because the parameter
// is empty or unspecified by then.
TForm_RepDoc4CostProject::TForm_RepDoc4CostProject(CentreTurnoverServices services, QWidget *parent)
    : ReportForm(services.turnover.report, Design{kFormNUpMenu, kLayoutTopic, kSize, kLeast}, parent),
      m_services(std::move(services))
{
    setObjectName(u"Form_RepDoc4CostProject"_s);
    setWindowTitle(u"گردش مرکز هزینه یا پروژه"_s);
    setRunningBalance({});
    buildUi();
}

TForm_RepDoc4CostProject::~TForm_RepDoc4CostProject() = default;

// ------------------------------------------------------------------ layout

void TForm_RepDoc4CostProject::buildUi()
{
    reportLayout()->addWidget(buildFilters());
    buildMenu();
    DBGrid_Report = addReportGrid("DBGrid_Report", TurnoverGridColumns::centrePlain());
    DBGrid_ReportAcc4WithWorkStuff =
        addReportGrid("DBGrid_ReportAcc4WithWorkStuff", TurnoverGridColumns::centreWithGoods());
    for (DBGridEh *grid : {DBGrid_Report, DBGrid_ReportAcc4WithWorkStuff}) {
        reportLayout()->addWidget(grid, 1);
        addGrid(grid);
    }
    // Matches the initial m_goodsView of false. Both grids have the same stretch in the layout, so
    // the visible one takes the whole space and the two must not be shown together.
    DBGrid_ReportAcc4WithWorkStuff->hide();
    reportLayout()->addWidget(buildButtons());
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F2, Qt::NoModifier, [this] { Bit_EditClick(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F6, Qt::NoModifier, [this] { Bit_F6Click(); });
    addKey(Qt::Key_F10, Qt::NoModifier, [this] { showVoucher(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { Bit_PrintClick(false); });
}

QWidget *TForm_RepDoc4CostProject::buildFilters()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(u"Panel_App"_s);
    auto *row = new QHBoxLayout(panel);
    row->addWidget(buildCentreBox(panel), 3);
    row->addWidget(buildOptions(panel), 2);
    return panel;
}

QWidget *TForm_RepDoc4CostProject::buildCentreBox(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    auto *kind = new QGroupBox(u"نوع مرکز"_s, box);
    auto *kinds = new QHBoxLayout(kind);
    Radio_CostCentral = new QRadioButton(u"هزینه"_s, kind);
    Radio_CostCentral->setObjectName(u"Radio_CostCentral"_s);
    Radio_ProjectCentral = new QRadioButton(u"پروژه"_s, kind);
    Radio_ProjectCentral->setObjectName(u"Radio_ProjectCentral"_s);
    kinds->addWidget(Radio_CostCentral);
    kinds->addWidget(Radio_ProjectCentral);
    // The clicked signal reacts to the user and to click(), but not to setChecked. That lets
    // chooseGroup set the button itself without calling itself again.
    connect(Radio_CostCentral, &QRadioButton::clicked, this, [this] { chooseGroup(kCostCentres); });
    connect(Radio_ProjectCentral, &QRadioButton::clicked, this, [this] { chooseGroup(kProjects); });
    grid->addWidget(kind, 0, 0, 1, 4);

    // The dates always count here: the box stays ticked and out of sight.
    RzCheck_Date = namedBox("RzCheck_Date", u"تاریخ"_s, box);
    RzCheck_Date->setChecked(true);
    RzCheck_Date->hide();
    MaskEdit_01 = namedEdit("MaskEdit_01", box);
    MaskEdit_02 = namedEdit("MaskEdit_02", box);
    m_dates = new ReportDateBoxes(RzCheck_Date, MaskEdit_01, MaskEdit_02, this);
    if (env()) {
        TForm_Pro &pro = env()->pro();
        // The checker keeps a reference to the environment's TForm_Pro, which therefore has to
        // outlive this window's date boxes. Without an environment no checker is installed here.
        m_dates->setDateCheck(
            [&pro](const QString &date) { return pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true); });
    }
    // Leaving the end date goes straight on to choosing a centre: the lookup opens as if Enter had
    // been pressed in the name box, even when a centre is already chosen.
    m_dates->setAfterEnd([this] {
        Ed_Name->setFocus();
        lookup(Qt::Key_Return);
    });
    grid->addWidget(new QLabel(u"از تاریخ"_s, box), 1, 0);
    grid->addWidget(MaskEdit_01, 1, 1);
    grid->addWidget(new QLabel(u"تا"_s, box), 1, 2);
    grid->addWidget(MaskEdit_02, 1, 3);

    Ed_Shakh = namedEdit("Ed_Shakh", box);
    Ed_Shakh->setReadOnly(true);
    Ed_Name = namedEdit("Ed_Name", box);
    Ed_Name->setReadOnly(true);
    // The name box is read-only, so keys cannot edit it. The event filter sees them first and
    // turns typing into a call of the centre lookup.
    Ed_Name->installEventFilter(this);
    // These boxes have no place in the layout and only carry values. The loop goes over the
    // addresses of the members, so each new widget is stored in the member itself and not in a
    // temporary copy.
    for (QLineEdit **hidden : {&Ed_IDAcc, &Ed_Free, &Ed_CodeAccIn}) {
        *hidden = new QLineEdit(box);
        (*hidden)->hide();
    }
    Ed_IDAcc->setObjectName(u"Ed_IDAcc"_s);
    Ed_Free->setObjectName(u"Ed_Free"_s);
    Ed_CodeAccIn->setObjectName(u"Ed_CodeAccIn"_s);
    // Any code that puts a different text into the id box starts a plain show at once. Setting the
    // same text again emits nothing, and code that must change the id without a query has to block
    // the box's signals, as clearChoice and takeOverPassedCentre do.
    connect(Ed_IDAcc, &QLineEdit::textChanged, this, [this] { Bit_F5Click(); });
    Label_ViewAccFee = new QLabel(u"0"_s, box);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    grid->addWidget(new QLabel(u"شاخص"_s, box), 2, 0);
    grid->addWidget(Ed_Shakh, 2, 1);
    grid->addWidget(new QLabel(u"نام"_s, box), 2, 2);
    grid->addWidget(Ed_Name, 2, 3);
    grid->addWidget(Label_ViewAccFee, 3, 3);
    return box;
}

QWidget *TForm_RepDoc4CostProject::buildOptions(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    RzCheck_RemainDate = namedBox("RzCheck_RemainDate", u"مانده پیش از تاریخ"_s, box);
    RzCheck_RemainDate->setChecked(true);
    RzCheck_AllYears = namedBox("RzCheck_AllYears", u"همه دوره های مالی"_s, box);
    RzCheck_NoVisableAcc = namedBox("RzCheck_NoVisableAcc", u"نمایش مراکز غیرفعال"_s, box);
    RzCheck_TS4_AccIsUper = namedBox("RzCheck_TS4_AccIsUper", u"نام مرکز در شرح سند حساب سرگروه"_s, box);
    for (QCheckBox *b : {RzCheck_RemainDate, RzCheck_AllYears, RzCheck_NoVisableAcc, RzCheck_TS4_AccIsUper})
        column->addWidget(b);
    Ed_PrintReport = namedEdit("Ed_PrintReport", box);
    Ed_PrintReport->setReadOnly(true);
    column->addWidget(Ed_PrintReport);
    return box;
}

QWidget *TForm_RepDoc4CostProject::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    const struct
    {
        const char *name;
        QString caption;
        std::function<void()> run;
    } buttons[] = {{"Bit_F5", u"نمايش اسناد F5"_s, [this] { Bit_F5Click(); }},
                   {"Bit_F6", u"نمايش باجزئياتF6"_s, [this] { Bit_F6Click(); }},
                   {"Bit_Edit", u"ويرايش سند F2"_s, [this] { Bit_EditClick(); }},
                   {"Bit_Print", u"چاپ F11"_s, [this] { Bit_PrintClick(false); }},
                   {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { Bit_PrintClick(true); }},
                   {"Bit_Exit", u"بستن"_s, [this] { close(); }}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(b.caption, panel);
        button->setObjectName(QString::fromLatin1(b.name));
        // An auto-default button inside a dialog is pressed by Enter. Turning this off leaves
        // Enter to the boxes, where it opens the lookup.
        button->setAutoDefault(false);
        // The connection keeps its own copy of the function, so the local table may go out of
        // scope when this method returns. The captured window pointer stays valid because the
        // window is also the receiver, and its destruction ends the connection.
        connect(button, &QPushButton::clicked, this, b.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    return panel;
}

void TForm_RepDoc4CostProject::buildMenu()
{
    PopupMenu_Rep = new QMenu(this);
    PopupMenu_Rep->setObjectName(u"PopupMenu_Rep"_s);
    const auto item = [this](const char *name, const QString &text, std::function<void()> run, bool shown = true) {
        QAction *a = PopupMenu_Rep->addAction(text);
        a->setObjectName(QString::fromLatin1(name));
        a->setVisible(shown);
        // Items without an action stay unconnected, since calling an empty std::function throws.
        if (run)
            connect(a, &QAction::triggered, this, std::move(run));
    };
    item("N_PrintReport", u"چاپ گزارش F11"_s, [this] { Bit_PrintClick(false); });
    item("N_PrintFactore", u"نمایش سند F10"_s, [this] { showVoucher(); });
    item("N_EditFactore", u"ویرایش سند F2"_s, [this] { Bit_EditClick(); });
    item("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { N_ExportEhGrid2ExcelClick(); });
    item("N_SelectAllRow", u"انتخاب همه ردیف ها Ctrl+A"_s, [this] { selectAllRows(); });
    item("N_DeselectAllRow", u"لغو انتخاب همه Ctrl+D"_s, [this] { deselectAllRows(); });
    item("N_RaisSelected", u"راس گیری انتخاب شده ها"_s, [this] { averageSelected(); });
    // Items this report keeps out of sight; they do nothing.
    item("N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, {}, false);
    item("N_ReportAcc", u"گزارش این حساب Ctrl+F6"_s, {}, false);
    item("N_SearchInColumn", u"جستجوی درون ستونی F4"_s, {}, false);
    item("N_SaveUserViewRowDoc", u"انتخاب ردیف و ذخیره در تاریخچه  Ctrl+Space"_s, {}, false);
}

void TForm_RepDoc4CostProject::addGrid(DBGridEh *grid)
{
    grid->setItemDelegate(new GridRowDelegate(&SeenRowLook::of, grid));
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the menu position in viewport coordinates, so the viewport has to do
    // the mapping. Mapping from the grid itself would shift the menu by the size of the headers.
    connect(grid, &QWidget::customContextMenuRequested, this,
            [this, grid](const QPoint &at) { PopupMenu_Rep->popup(grid->viewport()->mapToGlobal(at)); });
    connect(grid, &QAbstractItemView::doubleClicked, this, [this] { showVoucher(); });
    grid->installEventFilter(this);
}

// ------------------------------------------------------------------ show

void TForm_RepDoc4CostProject::prepare()
{
    // Clicking both buttons in turn runs chooseGroup twice and leaves the cost centres selected,
    // with the old choice and result cleared whatever the window held before. This has to come
    // before a passed centre is taken over, because it empties the boxes.
    Radio_ProjectCentral->click();
    Radio_CostCentral->click();
    // The settings supply the day counts for the default dates, so they are read before either
    // call of completeDates.
    if (m_services.turnover.settings)
        m_settings = m_services.turnover.settings();
    Rownumber_4Edit = 0;
    const qint64 passed = objectPassed();
    if (passed > 0)
        takeOverPassedCentre(passed);
    completeDates();
    // Filling in a passed centre is silent, so the first show has to be started here. With no
    // centre chosen, the run only picks the grid and closes the result.
    Bit_F5Click();
    Ed_Name->setFocus();
}

void TForm_RepDoc4CostProject::chooseGroup(int group)
{
    // Anything other than 6 counts as cost centres, so the group sent to the query is 6 or 7. For
    // example, chooseGroup(0) selects 7.
    IdGroup4_In = group == kProjects ? kProjects : kCostCentres;
    (IdGroup4_In == kProjects ? Radio_ProjectCentral : Radio_CostCentral)->setChecked(true);
    clearChoice();
}

void TForm_RepDoc4CostProject::clearChoice()
{
    {
        // Without the blocker, emptying a filled id box would start a show in the middle of the
        // clearing, while the name and index still belonged to the old centre. The inner block
        // limits the silence to the clearing itself.
        const QSignalBlocker quiet(Ed_IDAcc);
        for (QLineEdit *edit : {Ed_Free, Ed_IDAcc, Ed_Shakh, Ed_Name, Ed_CodeAccIn})
            edit->clear();
    }
    Label_ViewAccFee->setText(u"0"_s);
    closeReport();
}

void TForm_RepDoc4CostProject::takeOverPassedCentre(qint64 id)
{
    MaskEdit_01->setText(passedStart());
    MaskEdit_02->setText(passedEnd());
    completeDates();
    // Without a centre service, or when the id is unknown, an empty record is used. The group then
    // stays at cost centres, but the passed id is still taken over.
    const ReportCentre centre = m_services.centre ? m_services.centre(id) : ReportCentre{};
    // The group goes first, because chooseGroup empties the id, index and name boxes that are
    // filled below. Called afterwards, it would wipe out the passed centre.
    if (centre.found)
        chooseGroup(centre.group);
    {
        const QSignalBlocker quiet(Ed_IDAcc);
        Ed_IDAcc->setText(QString::number(id));
    }
    Ed_Shakh->setText(QString::number(centre.index));
    Ed_Name->setText(centre.name);
    Ed_CodeAccIn->setText(QString::number(centre.code));
    Label_ViewAccFee->setText(u"0"_s);
    // runAllowed demands exactly this value, so without it the show that prepare starts for the
    // passed centre could be refused.
    TS4_CanView = 11;
}

void TForm_RepDoc4CostProject::completeDates()
{
    m_dates->completeMissing(defaultStart(m_settings.startDays, 0), defaultEnd(m_settings.endDays, 0));
}

// ------------------------------------------------------------------ run

void TForm_RepDoc4CostProject::Bit_F5Click()
{
    run(false);
}

void TForm_RepDoc4CostProject::Bit_F6Click()
{
    run(true);
}

DBGridEh *TForm_RepDoc4CostProject::shownGrid() const
{
    return m_goodsView ? DBGrid_ReportAcc4WithWorkStuff : DBGrid_Report;
}

// The grid and its template follow the trigger, whether or not the query
// runs: with the invoice lines, the template of the large unit when that
// grid shows its quantity.
void TForm_RepDoc4CostProject::chooseView(bool withGoods)
{
    m_goodsView = withGoods;
    DBGrid_ReportAcc4WithWorkStuff->setVisible(withGoods);
    DBGrid_Report->setVisible(!withGoods);
    if (!withGoods) {
        Ed_PrintReport->setText(kPlainTemplate);
        return;
    }
    // A missing column and a hidden one are treated alike: both give the first goods template. The
    // answer is taken at the time of the show, so hiding or showing the column later changes the
    // template only with the next detailed show.
    const int column = DBGrid_ReportAcc4WithWorkStuff->columnOf(u"WorkStuff2ValueUnit02"_s);
    const bool mainUnitShown = column >= 0 && !DBGrid_ReportAcc4WithWorkStuff->isColumnHidden(column);
    Ed_PrintReport->setText(mainUnitShown ? kGoodsMainUnitTemplate : kGoodsTemplate);
}

bool TForm_RepDoc4CostProject::runAllowed() const
{
    // The id text is tested only for being blank and is not parsed, since it may name several
    // centres. A text of spaces counts as no choice.
    return TS4_CanView == 11 && mayReport(u"StrWorkAcc"_s, kReportRight) && !Ed_IDAcc->text().trimmed().isEmpty();
}

void TForm_RepDoc4CostProject::run(bool withGoods)
{
    // View, template and closing come before the checks, so a refused show still switches the grid
    // and leaves it empty instead of keeping rows of the other kind.
    chooseView(withGoods);
    closeReport();
    if (!runAllowed() || !env())
        return;
    // A positive entry in the hub's array ticks the box for this show. Nothing here unticks it
    // again, so it stays on for later shows until the user clears it.
    if (AccountHub *accounts = services().accounts; accounts && accounts->IDArray_4SelecedRow[1] > 0)
        RzCheck_TS4_AccIsUper->setChecked(true);
    TurnoverParameters p;
    p.from = m_dates->from();
    p.to = m_dates->to();
    p.kind = withGoods ? kRowsWithGoods : kPlainRows;
    p.broughtForward = RzCheck_RemainDate->isChecked();
    p.headAccountName = RzCheck_TS4_AccIsUper->isChecked();
    p.allPeriods = RzCheck_AllYears->isChecked();
    p.years = int(env()->details().YearsID);
    p.user = int(env()->details().UserID);
    // Set only once the checks have passed. After a refused detailed show, whatButton still gives
    // the kind of the last permitted one, although the goods grid is already visible.
    Ts4_WhatBitBtn = p.kind;
    if (!openReport(u"AV_ReportDoc4WorkCentral"_s, p.centreParams(Ed_IDAcc->text(), IdGroup4_In)))
        return;
    // The cursor goes to the last row by default, and a remembered edit replaces that. If row 37
    // was opened for editing, the next show returns to record 37; with 0 remembered it stays at
    // the end.
    reportTable().Last();
    if (Rownumber_4Edit > 0)
        reportTable().setRecNo(Rownumber_4Edit);
}

// ------------------------------------------------------------------ drill-downs

void TForm_RepDoc4CostProject::showVoucher()
{
    if (hasRows() && m_services.turnover.showVoucher)
        m_services.turnover.showVoucher(int(rowWhole(u"DecisiveNum"_s)), quint32(rowWhole(u"id_MnDoc"_s)));
}

void TForm_RepDoc4CostProject::Bit_EditClick()
{
    if (!hasRows())
        return;
    // Saved before the editor opens, so that a show started during or after the edit finds the
    // position. It is kept even when no editor service is set.
    Rownumber_4Edit = reportTable().RecNo();
    if (m_services.turnover.editDocument)
        m_services.turnover.editDocument(int(rowWhole(u"InpUnit_Code"_s)), quint32(rowWhole(u"Id_InpUnit"_s)),
                                         quint32(rowWhole(u"id_MnDoc"_s)), quint32(rowWhole(u"IDRow_Doc"_s)));
}

void TForm_RepDoc4CostProject::averageSelected()
{
    if (m_services.turnover.averageSelected)
        m_services.turnover.averageSelected(shownGrid());
}

// ------------------------------------------------------------------ print and export

QString TForm_RepDoc4CostProject::rangeText(const QString &lead) const
{
    return m_dates->rangeText(lead, u"  تا  "_s);
}

void TForm_RepDoc4CostProject::Bit_PrintClick(bool design)
{
    // The template name comes from the read-only box filled by chooseView, and the view flag was
    // set in the same call, so the two match.
    if (hasRows() && m_services.turnover.print)
        m_services.turnover.print(m_goodsView, reportTable(), Ed_Name->text(), rangeText(u"از تاريخ  :  "_s),
                                  Ed_PrintReport->text(), design);
}

QString TForm_RepDoc4CostProject::N_ExportEhGrid2ExcelClick()
{
    // For index 205 the sheet is RepDoc4CostProject_205, or RepDoc4CostProjectWithWorkStuff_205
    // when the invoice lines are shown.
    const QString sheet = (m_goodsView ? u"RepDoc4CostProjectWithWorkStuff_"_s : u"RepDoc4CostProject_"_s)
                          + Ed_Shakh->text();
    return exportGrid(shownGrid(), sheet,
                      u"نام مرکز : "_s + Ed_Name->text() + u" -شماره: "_s + Ed_CodeAccIn->text(),
                      rangeText(u"از تاریخ : "_s));
}

// ------------------------------------------------------------------ lookup and keys

void TForm_RepDoc4CostProject::lookup(int key)
{
    // A remembered record number belongs to the rows of the earlier choice. Kept, it would place
    // the next centre's result on an unrelated row.
    Rownumber_4Edit = 0;
    if (!m_services.lookup)
        return;
    LookupEdits edits;
    edits.FormObj = this;
    edits.Ed_Id = Ed_IDAcc;
    edits.Ed_Shak = Ed_Shakh;
    edits.Ed_Name = Ed_Name;
    edits.Ed_CodeAccIn = Ed_CodeAccIn;
    edits.Label_ViewFee = Label_ViewAccFee;
    edits.NextObj = Ed_Name;
    HubPickers::WorkCentralLookup l;
    l.IdGroup4_In = quint16(IdGroup4_In);
    // The flag is inverted: a ticked box for inactive centres sends 0, an empty one sends 1.
    l.VisableRow_In = RzCheck_NoVisableAcc->isChecked() ? 0 : 1;
    l.TS4InsertAccDet2EditObject = true;
    l.TS4MultiSelected_In = kManyCentres;
    l.Ts4_UseInDoc = kUseInReport;
    l.Key_Inp = key;
    m_services.lookup(edits, l);
}

// Backspace, Enter, Delete and the typing keys without shift keys open the
// centre lookup.
bool TForm_RepDoc4CostProject::lookupKey(const QKeyEvent *key)
{
    // Keypad digits still pass, because the keypad modifier is not in this mask. Ctrl+C and the
    // like stay with the box.
    if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int k = key->key();
    const bool opens = k == Qt::Key_Backspace || k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Delete
                       || (k >= Qt::Key_Period && k <= Qt::Key_Z)
                       || (!key->text().trimmed().isEmpty() && key->text().at(0).isPrint());
    if (!opens)
        return false;
    lookup(k);
    return true;
}

bool TForm_RepDoc4CostProject::gridKey(DBGridEh *grid, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods != Qt::ControlModifier)
        return false;
    switch (key->key()) {
    case Qt::Key_Space:
        return true;   // nothing here: the report keeps no seen stamps
    case Qt::Key_A:
        grid->selectAllRows();
        return true;
    case Qt::Key_D:
        grid->clearSelectedRows();
        return true;
    default:
        return false;
    }
}

bool TForm_RepDoc4CostProject::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_Name && event->type() == QEvent::MouseButtonDblClick) {
        // A double click has no key of its own, so a fixed key code is handed to the lookup.
        lookup(Qt::Key_0);
        return true;
    }
    if (event->type() != QEvent::KeyPress)
        return ReportForm::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (watched == Ed_Name)
        return lookupKey(key);
    if (auto *grid = qobject_cast<DBGridEh *>(watched); grid && grids().contains(grid))
        return gridKey(grid, key);
    return ReportForm::eventFilter(watched, event);
}
