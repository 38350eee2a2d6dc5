/*
 * Runs a trial balance at a chosen level of the account chart and lets the user walk down into an
 * account or back up. The filter controls are the shared state: goTo() and selectedRowsAtLevel()
 * write the level, scope and account ids into them, and Bit_F5Click() then reads them back through
 * params(), so the controls must be set before the run. The rows that arrive are narrowed locally
 * by two check boxes, without another query. A Variant supplies captions, columns and codes, so
 * that the same form can serve under another identity.
 */
#include "reports/financial/TForm_BalanceAccLv.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/CommandRow.h"
#include "reports/common/ReportAccountLookup.h"
#include "reports/common/ReportControls.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/common/ReportRangeBox.h"
#include "reports/financial/TrialBalanceFilter.h"
#include "reports/financial/TrialBalanceLayout.h"
#include "shared/TAppDetail.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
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

constexpr int kWork = 118822;
constexpr int kLevels = 5;
constexpr int kPostingAccount = 1;
constexpr int kGroupAccount = 2;
// Handed to the account lookup, whereas the two values above are compared with SubAcc in nodeOf().
constexpr int kSubAccountsAny = 2;
constexpr int kNameWidth = 520;
constexpr int kNameWidthAlone = 650;
const QSize kLeast(1015, 400);
const QSize kDesigned(1340, 700);

QList<GridColumn> trialColumns()
{
    return TrialBalanceLayout::columnsOf(u"حساب"_s,
                                         {u"افتتاحيه"_s, u"پیش از دوره"_s, u"گردش طی دوره"_s, u"مانده"_s},
                                         TrialBalanceLayout::amountFields());
}

ReportFooters trialFooters()
{
    ReportFooters f;
    f.labelField = u"NameAcc"_s;
    // The balance stands in a debit and a credit column, so only that pair is named; the caption
    // and the single amount with its side are emptied.
    f.selectionCaption.clear();
    f.debitField = u"RemainAllBed"_s;
    f.creditField = u"RemainAllBes"_s;
    f.sideField.clear();
    f.amountField.clear();
    return f;
}

using ReportControls::namedBox;
using ReportControls::namedEdit;

QComboBox *namedList(const char *name, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    return list;
}

} // namespace

TForm_BalanceAccLv::TForm_BalanceAccLv(TrialBalanceServices services, QWidget *parent)
    : TForm_BalanceAccLv(std::move(services), Variant{}, parent)
{
}

// The base reads services.report before the move into m_trial, since bases are initialised first.
// The variant is copied, so filling its gaps below does not reach the caller's object.
TForm_BalanceAccLv::TForm_BalanceAccLv(TrialBalanceServices services, const Variant &variant, QWidget *parent)
    : ReportForm(services.report, Design{variant.formNUpMenu, variant.layoutTopic, kDesigned, kLeast}, parent),
      m_trial(std::move(services)), m_variant(variant)
{
    setObjectName(m_variant.objectName);
    setWindowTitle(m_variant.caption);
    // Each list the variant leaves empty gets the account defaults. This has to happen before
    // buildUi(), which builds the grid, the column list and the level menu from them.
    if (m_variant.columns.isEmpty())
        m_variant.columns = trialColumns();
    if (m_variant.columnChoices.isEmpty())
        m_variant.columnChoices = {u"دو ستونی"_s, u"چهار ستونی"_s, u"شش ستونی"_s, u"هشت ستونی"_s};
    if (m_variant.levelNames.isEmpty())
        m_variant.levelNames = {u"سطح کل"_s, u"سطح معین"_s, u"سطح ریزمعین"_s, u"سطح تفصیلی"_s, u"سطح ریزتفصیلی"_s};
    buildUi();
}

TForm_BalanceAccLv::~TForm_BalanceAccLv() = default;

// ------------------------------------------------------------------ layout

void TForm_BalanceAccLv::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    row->addWidget(buildRanges(Panel_Work));
    row->addWidget(buildLevels(Panel_Work), 1);
    reportLayout()->addWidget(Panel_Work);
    reportLayout()->addWidget(buildCarriers());
    DBGridEh_View = addReportGrid("DBGridEh_View", m_variant.columns, trialFooters());
    reportLayout()->addWidget(DBGridEh_View, 1);
    reportLayout()->addWidget(buildButtons());
    // Comes after the grid is made, because the menu attaches itself to DBGridEh_View.
    buildMenu();
    // The filter lets eventFilter() turn Enter on a row into a step down, the same as a double
    // click.
    DBGridEh_View->installEventFilter(this);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { descend(); });
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
    // Plain Esc climbs one level and closes nothing; closing takes Ctrl+Esc.
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { levelUp(); });
    addKey(Qt::Key_Escape, Qt::ControlModifier, [this] { close(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { openTurnover(); });
    addKey(Qt::Key_F2, Qt::ControlModifier, [this] { editAccount(); });
}

QWidget *TForm_BalanceAccLv::buildRanges(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    RzCheck_Date = namedBox("RzCheck_Date", u"تاریخ"_s, box);
    MaskEdit01 = namedEdit("MaskEdit01", box);
    MaskEdit02 = namedEdit("MaskEdit02", box);
    m_dates = new ReportDateBoxes(RzCheck_Date, MaskEdit01, MaskEdit02, this);
    // RzCombo_LvAcc is not built yet, as buildLevels() runs later. The lambda reads the member
    // only when it is called, so the order does no harm.
    m_dates->setAfterEnd([this] { RzCombo_LvAcc->setFocus(); });
    RzCheck_IDDoc = namedBox("RzCheck_IDDoc", u"شناسه"_s, box);
    Ed_IDDoc01 = namedEdit("Ed_IDDoc01", box);
    Ed_IDDoc02 = namedEdit("Ed_IDDoc02", box);
    // params() takes the document ranges from these range objects and not from the edits directly.
    m_ids = std::make_unique<ReportRangeBox>(RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02);
    RzCheck_NumDoc = namedBox("RzCheck_NumDoc", u"شماره"_s, box);
    Ed_NumDoc01 = namedEdit("Ed_NumDoc01", box);
    Ed_NumDoc02 = namedEdit("Ed_NumDoc02", box);
    m_numbers = std::make_unique<ReportRangeBox>(RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02);
    // Each line is check box, from, to; the loop puts the word between the two edits in the third
    // grid column.
    const QList<QList<QWidget *>> lines{{RzCheck_Date, MaskEdit01, MaskEdit02},
                                        {RzCheck_IDDoc, Ed_IDDoc01, Ed_IDDoc02},
                                        {RzCheck_NumDoc, Ed_NumDoc01, Ed_NumDoc02}};
    for (qsizetype r = 0; r < lines.size(); ++r) {
        grid->addWidget(lines[r][0], int(r), 0);
        grid->addWidget(lines[r][1], int(r), 1);
        grid->addWidget(new QLabel(u"تا"_s, box), int(r), 2);
        grid->addWidget(lines[r][2], int(r), 3);
    }
    return box;
}

QWidget *TForm_BalanceAccLv::buildLevels(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *grid = new QGridLayout(box);
    Label_LvAcc = new QLabel(u"در سطح"_s, box);
    Label_LvAcc->setObjectName(u"Label_LvAcc"_s);
    RzCombo_LvAcc = namedList("RzCombo_LvAcc", box);
    auto *group = new QGroupBox(u"  نمایش حساب    "_s, box);
    auto *groupRow = new QHBoxLayout(group);
    Radio_AllAcc = new QRadioButton(u"همه"_s, group);
    Radio_AllAcc->setObjectName(u"Radio_AllAcc"_s);
    Radio_SelectAcc = new QRadioButton(m_variant.chosenCaption, group);
    Radio_SelectAcc->setObjectName(u"Radio_SelectAcc"_s);
    RzCombo4_LvAcc4SelectAcc = namedList("RzCombo4_LvAcc4SelectAcc", group);
    Ed_NameSelectAcc = namedEdit("Ed_NameSelectAcc", group);
    Ed_NameSelectAcc->setReadOnly(true);
    // The edit is read-only, so its clicks and keys are caught in eventFilter() and open the
    // account lookup.
    Ed_NameSelectAcc->installEventFilter(this);
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_AllAcc, Radio_SelectAcc, RzCombo4_LvAcc4SelectAcc,
                                                        Ed_NameSelectAcc})
        groupRow->addWidget(w);
    // clicked comes from the user and not from setChecked(). That lets goTo(), prepare() and
    // chooseAccounts() switch the radios without wiping the ids; connecting toggled instead would
    // run these handlers there too.
    connect(Radio_AllAcc, &QRadioButton::clicked, this, [this] { clearChoice(); });
    connect(Radio_SelectAcc, &QRadioButton::clicked, this, [this] {
        Ed_IdAccUp->clear();
        Ed_NameUpAcc->clear();
    });
    RzCombo_ColShow = namedList("RzCombo_ColShow", box);
    RzCombo_ColShow->addItems(m_variant.columnChoices);
    // Set before the connect below. The handler would otherwise run now and reach DBGridEh_View,
    // which buildUi() has not created yet.
    RzCombo_ColShow->setCurrentIndex(TrialBalanceLayout::Four);
    // The column choice is a parameter of the procedure, so the query runs again before the
    // columns are shown or hidden.
    connect(RzCombo_ColShow, &QComboBox::currentIndexChanged, this, [this] {
        Bit_F5Click();
        applyColumns();
    });
    RzCheck_WorkedAcc = namedBox("RzCheck_WorkedAcc", m_variant.workedCaption, box);
    RzCheck_RemainAcc = namedBox("RzCheck_RemainAcc", m_variant.remainCaption, box);
    // These two conditions only filter the rows already loaded; no query is needed.
    for (QCheckBox *b : {RzCheck_WorkedAcc, RzCheck_RemainAcc})
        connect(b, &QCheckBox::clicked, this, [this] { applyLocalFilter(); });
    grid->addWidget(Label_LvAcc, 0, 0);
    grid->addWidget(RzCombo_LvAcc, 0, 1);
    grid->addWidget(new QLabel(u"ستون ها"_s, box), 0, 2);
    grid->addWidget(RzCombo_ColShow, 0, 3);
    grid->addWidget(group, 1, 0, 1, 4);
    grid->addWidget(RzCheck_WorkedAcc, 2, 0, 1, 2);
    grid->addWidget(RzCheck_RemainAcc, 2, 2, 1, 2);
    return box;
}

// The hidden panel carries values between methods. The important one is Ed_IdAccSelect: the
// lookup, goTo() and selectedRowsAtLevel() write account ids into it, and params() sends them to
// the query.
QWidget *TForm_BalanceAccLv::buildCarriers()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(Panel1);
    Ed_IdAccSelect = namedEdit("Ed_IdAccSelect", Panel1);
    Ed_IdAccUp = namedEdit("Ed_IdAccUp", Panel1);
    Ed_NameUpAcc = namedEdit("Ed_NameUpAcc", Panel1);
    Ed_Free = namedEdit("Ed_Free", Panel1);
    for (QLineEdit *e : {Ed_IdAccSelect, Ed_IdAccUp, Ed_NameUpAcc, Ed_Free})
        row->addWidget(e);
    Panel1->hide();
    return Panel1;
}

QWidget *TForm_BalanceAccLv::buildButtons()
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    CommandRow::add(row, panel, {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                 {"Bit_F11", u"چاپ F11"_s, [this] { print(false); }}});
    // This button is kept in a member because resetFilters() hides it and levelUp() tests it.
    Bit_Return = CommandRow::add(row, panel, {"Bit_Return", u"سطح بالاتر Esc"_s, [this] { levelUp(); }});
    CommandRow::add(row, panel, {"Bit_Close", u"بستن Ctrl+Esc"_s, [this] { close(); }});
    row->addStretch(1);
    return panel;
}

void TForm_BalanceAccLv::buildMenu()
{
    PopupM_TreeAcc = new QMenu(this);
    PopupM_TreeAcc->setObjectName(u"PopupM_TreeAcc"_s);
    const auto item = [this](QMenu *menu, const QString &name, const QString &text, std::function<void()> run) {
        QAction *a = menu->addAction(text);
        a->setObjectName(name);
        connect(a, &QAction::triggered, this, std::move(run));
    };
    item(PopupM_TreeAcc, u"N_ShowAll"_s, u"نمایش همه F5"_s, [this] { Bit_F5Click(); });
    item(PopupM_TreeAcc, u"N_Search"_s, u"جستجو F4"_s, [this] { searchColumn(); });
    item(PopupM_TreeAcc, u"N_SubAcc"_s, m_variant.descendCaption, [this] { descend(); });
    QMenu *levels = PopupM_TreeAcc->addMenu(u"تراز ردیف های انتخاب شده در سطح"_s);
    levels->setObjectName(u"N_SelectedAtLevel"_s);
    // The smaller of the two counts bounds the loop, so a variant with three level names gets
    // three entries and the index never leaves the list.
    for (int level = 1; level <= qMin(kLevels, int(m_variant.levelNames.size())); ++level)
        item(levels, u"N_SelectedAtLevel%1"_s.arg(level), m_variant.levelNames[level - 1],
             [this, level] { selectedRowsAtLevel(level); });
    item(PopupM_TreeAcc, u"N_Print"_s, u"چاپ F11"_s, [this] { print(false); });
    item(PopupM_TreeAcc, u"N_DesignPrint"_s, u"طراحی چاپ"_s, [this] { print(true); });
    item(PopupM_TreeAcc, u"N_EditAcc"_s, u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); });
    item(PopupM_TreeAcc, u"N_ReportAcc"_s, u"گزارش این حساب Ctrl+F5"_s, [this] { openTurnover(); });
    item(PopupM_TreeAcc, u"N_SeasonalReport"_s, u"گزارش تجمیعی فاکتورها (معاملات فصلی)"_s,
         [this] { openSeasonalReport(); });
    item(PopupM_TreeAcc, u"N_ExportEhGrid2Excel"_s, u"خروجی به اکسل"_s, [this] { exportGrid(); });
    DBGridEh_View->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in viewport coordinates, so the viewport has to do the
    // mapping; mapping by the grid would shift the menu by the header.
    connect(DBGridEh_View, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { PopupM_TreeAcc->popup(DBGridEh_View->viewport()->mapToGlobal(at)); });
}

// ------------------------------------------------------------------ show

void TForm_BalanceAccLv::prepare()
{
    Panel1->hide();
    IDInput_4Form = formCodePassed(m_variant.formNUpMenu);
    FormNUpMenu = IDInput_4Form;
    setFormNUpMenu(FormNUpMenu);
    // The lists and dates have to be ready before the query below, because params() reads them. A
    // combo box selects its first item as soon as one is added to an empty list, so this run
    // already finds position 0.
    fillLevels();
    resetFilters();
    Bit_F5Click();
    RzCombo_LvAcc->setCurrentIndex(0);
    RzCombo4_LvAcc4SelectAcc->setCurrentIndex(0);
    Radio_AllAcc->setChecked(true);
    // An earlier column choice is kept. Changing the index here would also start another query
    // through the handler in buildLevels().
    if (RzCombo_ColShow->currentIndex() < 0)
        RzCombo_ColShow->setCurrentIndex(TrialBalanceLayout::Four);
    // Needed even when the index did not change: the initial choice was set before its handler was
    // connected, so nothing has hidden the columns yet.
    applyColumns();
}

// The chart's levels in ascending order: position p is level p + 1.
void TForm_BalanceAccLv::fillLevels()
{
    // Both lists are emptied first, as this runs on each prepare() and would otherwise add the
    // levels again.
    for (QComboBox *list : {RzCombo_LvAcc, RzCombo4_LvAcc4SelectAcc})
        list->clear();
    if (!env())
        return;
    try {
        DataSet levels = env()->connection().call(u"AV_LvAcc"_s, {});
        const int value = levels.fieldIndex(u"LvAcc"_s);
        const int name = levels.fieldIndex(u"LvName"_s);
        // Both lists get the same rows in the same order, so a position means the same level in
        // either. The procedure's own level value goes along as item data.
        for (const QVariantList &row : levels.allRows())
            for (QComboBox *list : {RzCombo_LvAcc, RzCombo4_LvAcc4SelectAcc})
                list->addItem(row.value(name).toString(), row.value(value));
    } catch (const std::exception &e) {
        reportError(e, true, u"Reading the levels of the chart failed"_s);
    }
}

void TForm_BalanceAccLv::resetFilters()
{
    if (env()) {
        const TAppDetail &app = env()->details();
        // Without an environment the period, the date texts and the date check box are left as
        // they are.
        m_dates->setPeriod(app.Date4_StartThisYears, app.Date4_EndThisYears);
        RzCheck_Date->setChecked(true);
        MaskEdit01->setText(app.Date4_StartThisYears);
        // Takes the earlier of Tarikh_Main and the end of the period. The comparison is on text,
        // so it orders by date only while both are written year first with padded months and days:
        // "02" sorts before "10", but "2" would not.
        MaskEdit02->setText(app.Tarikh_Main > app.Date4_EndThisYears ? app.Date4_EndThisYears : app.Tarikh_Main);
    }
    RzCheck_IDDoc->setChecked(false);
    RzCheck_NumDoc->setChecked(false);
    m_ids->reset();
    m_numbers->reset();
    Ed_NameUpAcc->clear();
    const bool status = balanceStatus();
    // The balance status works on chosen accounts alone, so the controls for level, all accounts
    // and climbing disappear, and the name edit takes the wider minimum.
    for (QWidget *w : std::initializer_list<QWidget *>{Label_LvAcc, RzCombo_LvAcc, Radio_AllAcc,
                                                        RzCombo4_LvAcc4SelectAcc, Bit_Return})
        w->setVisible(!status);
    Ed_NameSelectAcc->setMinimumWidth(status ? kNameWidthAlone : kNameWidth);
    // With the other radio hidden, the scope is fixed here so that params() asks for the chosen
    // accounts.
    if (status)
        Radio_SelectAcc->setChecked(true);
}

void TForm_BalanceAccLv::finish()
{
    DBGridEh_View->clearSelectedRows();
}

// ------------------------------------------------------------------ run

void TForm_BalanceAccLv::bindGrid()
{
    closeReport();
    // A column filter left from the previous rows would hide lines of the new result.
    DBGridEh_View->dataModel()->clearFilters();
}

void TForm_BalanceAccLv::Bit_F5Click()
{
    // Closing precedes the permission test, so a refused run shows an empty grid and not old
    // figures.
    bindGrid();
    if (TS4_CanView != 11 || !env())
        return;
    // The local filter is applied only to a report that opened, which also brings the state of the
    // two check boxes to the new rows.
    if (openReport(procedure(), params(), false))
        applyLocalFilter();
}

// Collects the controls into a Choice and lets ReportLevelRules turn it into level, accounts and
// parents. The environment is used here without a test, so a caller has to check env() first, as
// Bit_F5Click() does.
ProcParams TForm_BalanceAccLv::params() const
{
    ReportLevelRules::Choice choice;
    // Anything but a checked Radio_SelectAcc counts as all accounts, which also covers a run
    // before either radio is set.
    choice.scope = Radio_SelectAcc->isChecked() ? ReportLevelRules::Scope::Chosen : ReportLevelRules::Scope::All;
    choice.balanceStatus = balanceStatus();
    // The value is the one the chart gave, while the positions count from 0. With empty lists the
    // value becomes 0 and the positions -1.
    choice.levelValue = RzCombo_LvAcc->currentData().toInt();
    choice.levelPos = RzCombo_LvAcc->currentIndex();
    choice.chosenPos = RzCombo4_LvAcc4SelectAcc->currentIndex();
    choice.chosen = Ed_IdAccSelect->text();
    const ReportLevelRules::Query q = ReportLevelRules::queryOf(choice);
    return {{u"@LvAcc_In"_s, q.level},
            {u"@IDAcc_In"_s, q.accounts},
            {u"@IDUp_In"_s, q.parents},
            {u"@StartDate"_s, m_dates->from()},
            {u"@EndDate"_s, m_dates->to()},
            {u"@StartIDDoc"_s, m_ids->first()},
            {u"@EndIDDoc"_s, m_ids->second()},
            {u"@StartNumDoc"_s, m_numbers->first()},
            {u"@EndNumDoc"_s, m_numbers->second()},
            {u"@TS4_ColView"_s, TrialBalanceLayout::columnViewOf(RzCombo_ColShow->currentIndex())},
            {u"@YearsID_In"_s, int(env()->details().YearsID)},
            {u"@Ts4_Work"_s, kWork}};
}

// The balance condition wins over the turnover condition.
void TForm_BalanceAccLv::applyLocalFilter()
{
    MemoryTable &table = reportTable();
    // The check boxes can be clicked before a report is open; then there is nothing to filter.
    if (!table.Active())
        return;
    TrialBalanceFilter::apply(table, TrialBalanceFilter::fieldsOf(RzCheck_RemainAcc->isChecked(),
                                                                  RzCheck_WorkedAcc->isChecked(), turnoverFields()));
}

QStringList TForm_BalanceAccLv::amountFields() const
{
    return TrialBalanceLayout::amountFields();
}

QStringList TForm_BalanceAccLv::turnoverFields() const
{
    // The opening pair counts along with the period pair, so the turnover condition looks at four
    // columns.
    return {u"PeriodBed"_s, u"PeriodBes"_s, u"OpenedDocBed"_s, u"OpenedDocBes"_s};
}

void TForm_BalanceAccLv::applyColumns()
{
    const QStringList shown = TrialBalanceLayout::shownFields(RzCombo_ColShow->currentIndex());
    // Only the amount columns are shown or hidden; others, such as the name, stay as they are.
    for (const QString &field : amountFields()) {
        const int c = DBGridEh_View->columnOf(field);
        // A field without a column in the grid has a negative index and is passed over.
        if (c >= 0)
            DBGridEh_View->setColumnHidden(c, !shown.contains(field));
    }
}

// ------------------------------------------------------------------ walking the chart

void TForm_BalanceAccLv::goTo(const ReportLevelRules::Target &target)
{
    // Sets the controls for a target but runs no query; descend() and levelUp() call Bit_F5Click()
    // afterwards. The target for all accounts goes back to the first level and empties the choice,
    // so that no old account id stays behind.
    if (target.all()) {
        RzCombo_LvAcc->setCurrentIndex(0);
        RzCombo4_LvAcc4SelectAcc->setCurrentIndex(0);
        Radio_AllAcc->setChecked(true);
        clearChoice();
        return;
    }
    Radio_SelectAcc->setChecked(true);
    RzCombo_LvAcc->setCurrentIndex(target.levelPos);
    RzCombo4_LvAcc4SelectAcc->setCurrentIndex(target.chosenPos);
    // The id is put in the list form that selectedRowsAtLevel() also writes, so params() reads a
    // single account and several in the same way.
    const QString ids = ReportLevelRules::listOf(QString::number(target.account));
    const QString names = ReportLevelRules::listOf(target.name);
    Ed_IdAccSelect->setText(ids);
    Ed_IdAccUp->setText(ids);
    Ed_NameSelectAcc->setText(names);
    Ed_NameUpAcc->setText(names);
}

void TForm_BalanceAccLv::clearChoice()
{
    for (QLineEdit *e : {Ed_IdAccSelect, Ed_NameSelectAcc, Ed_IdAccUp, Ed_NameUpAcc})
        e->clear();
}

TForm_BalanceAccLv::Node TForm_BalanceAccLv::nodeOf(qint64 id) const
{
    AccountHub *accounts = services().accounts;
    if (!accounts)
        return {};
    // loadAccount() fills the hub's own record, which is held here by reference, so each call
    // replaces the account that was in it. The fields are therefore copied into a Node: levelUp()
    // looks up two accounts in a row and still needs the first.
    AccountRecord &record = accounts->record();
    record.loadAccount(id);
    const TMain1Acc &acc = record.Main1Acc;
    // SubAcc 2 marks a node with children and 1 a final one; any other value sets neither flag,
    // and descend() then does nothing.
    return {true, acc.SubAcc == kGroupAccount, acc.SubAcc == kPostingAccount, acc.Lv4Acc, qint64(acc.Id_Up),
            acc.Nm4Acc};
}

void TForm_BalanceAccLv::descend()
{
    const qint64 id = rowWhole(u"IdAcc"_s);
    if (id <= 0)
        return;
    const Node node = nodeOf(id);
    // A group becomes the new parent and the query runs again; a final account has nothing below
    // it, so its turnover opens. Without an account hub the node is empty and neither branch is
    // taken.
    if (node.hasChildren) {
        goTo(ReportLevelRules::descendInto(id, node.level, node.name));
        Bit_F5Click();
    } else if (node.final) {
        openTurnover();
    }
}

void TForm_BalanceAccLv::levelUp()
{
    // Esc arrives here too, not just the button, so the test makes the key do nothing where
    // resetFilters() has hidden the button.
    if (!Bit_Return->isVisible() || !Bit_Return->isEnabled())
        return;
    DBGridEh_View->setFocus();
    // The list to show is the one containing the parent of the current row, so the grandparent is
    // needed. For rows under account 20, itself under 5, parent is 20, up.up is 5, the children of
    // 5 are listed, and the cursor lands on 20.
    const qint64 parent = rowWhole(u"ID_Up"_s);
    if (parent == 0)
        return;
    const Node up = nodeOf(parent);
    if (!up.found)
        return;
    // A parent at the top has no account above it; an empty node stands in, and the id passed on
    // is 0.
    const Node grand = up.up != 0 ? nodeOf(up.up) : Node{};
    goTo(ReportLevelRules::climbTo(up.up, grand.level, grand.name));
    Bit_F5Click();
    // The run has replaced the rows, so the cursor is placed only now, and only if the report
    // opened.
    if (reportTable().Active())
        reportTable().Locate(u"IdAcc"_s, parent);
}

void TForm_BalanceAccLv::selectedRowsAtLevel(int level)
{
    // The level of the current row is taken for the whole selection.
    const int rowLevel = int(rowWhole(u"Lv_Acc"_s));
    if (!ReportLevelRules::deeperLevelApplies(rowLevel, level))
        return;
    Radio_SelectAcc->setChecked(true);
    // Positions are one below levels: rows of level 2 select position 1.
    RzCombo4_LvAcc4SelectAcc->setCurrentIndex(rowLevel - 1);
    // Ids and names are gathered before the run, because Bit_F5Click() closes the table they are
    // read from.
    QString ids;
    QString names;
    const MemoryTable &table = reportTable();
    const int idField = table.fieldIndex(u"IdAcc"_s);
    const int nameField = table.fieldIndex(u"NameAcc"_s);
    const QList<int> recNos = DBGridEh_View->selectedRecNos();
    for (int recNo : recNos) {
        // Record numbers start at 1 and positions at 0. Each id is wrapped by listOf() on its own,
        // so the pieces can simply be joined.
        ids += ReportLevelRules::listOf(table.valueAt(recNo - 1, idField).toString());
        names += ReportLevelRules::listOf(table.valueAt(recNo - 1, nameField).toString());
    }
    Ed_IdAccSelect->setText(ids);
    Ed_NameSelectAcc->setText(names);
    // With no rows selected no query runs, and the grid keeps what it shows.
    if (recNos.isEmpty())
        return;
    RzCombo_LvAcc->setCurrentIndex(level - 1);
    Bit_F5Click();
}

// ------------------------------------------------------------------ other forms

void TForm_BalanceAccLv::route(int code, const QString &caption, int workType)
{
    // Shared by both report openings, which differ in form code, caption and work type. The
    // account is that of the current row; without one, or without a router, nothing opens.
    const qint64 id = rowWhole(u"IdAcc"_s);
    if (id <= 0 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = code;
    request.FormCaption = caption;
    request.IDObject_4Work = int(id);
    request.StartDate_4Work = MaskEdit01->text();
    request.EndDate_4Work = MaskEdit02->text();
    request.ID4_WorkType = workType;
    services().route(request);
}

void TForm_BalanceAccLv::openTurnover()
{
    route(kTurnover, u"گزارش حساب"_s, 0);
}

void TForm_BalanceAccLv::openSeasonalReport()
{
    route(kSeasonalReport, u"گزارش تجمیعی (معاملات) حساب"_s, 1);
}

void TForm_BalanceAccLv::editAccount()
{
    const qint64 id = rowWhole(u"IdAcc"_s);
    // Only a positive id may reach the cast, since a negative one would turn into a large unsigned
    // number.
    if (id > 0 && m_trial.editAccount)
        m_trial.editAccount(false, quint32(id));
}

void TForm_BalanceAccLv::searchColumn()
{
    if (hasRows() && DBGridEh_View->searchPanel())
        DBGridEh_View->searchPanel()->setFocus();
}

// ------------------------------------------------------------------ print and export

QString TForm_BalanceAccLv::title() const
{
    TrialBalanceLayout::TitleParts parts;
    parts.balanceStatus = balanceStatus();
    parts.all = Radio_AllAcc->isChecked();
    parts.levelText = RzCombo_LvAcc->currentText();
    parts.chosenLevelText = RzCombo4_LvAcc4SelectAcc->currentText();
    parts.chosenNames = Ed_NameSelectAcc->text();
    return TrialBalanceLayout::titleOf(parts);
}

void TForm_BalanceAccLv::print(bool design)
{
    if (!hasRows() || !m_trial.print || !env())
        return;
    // The template depends on the start date as well as on the column count. The texts must match
    // exactly for the print to count as starting with the year.
    const bool fromStart = MaskEdit01->text() == env()->details().Date4_StartThisYears;
    const int type = TrialBalanceLayout::printTypeOf(RzCombo_ColShow->currentIndex(), fromStart);
    m_trial.print(reportTable(), MaskEdit01->text(), MaskEdit02->text(), title(), type, design);
}

QString TForm_BalanceAccLv::exportGrid()
{
    // The position is raised by one for the file name, so the first level gives BalanceAcc_LV1.
    // The ReportForm:: prefix is required: this class's own exportGrid() takes no arguments and
    // hides the base's.
    return ReportForm::exportGrid(DBGridEh_View, u"BalanceAcc_LV"_s + QString::number(RzCombo_LvAcc->currentIndex() + 1),
                                  exportHeading(), u"از تاریخ : "_s + MaskEdit01->text() + u"  تا  "_s + MaskEdit02->text());
}

// ------------------------------------------------------------------ lookup and keys

void TForm_BalanceAccLv::chooseAccounts(int key, const QString &keyText)
{
    if (!services().accounts || !env())
        return;
    Radio_SelectAcc->setChecked(true);
    // The lookup gets the edits to work with: the ids belong in Ed_IdAccSelect, which params()
    // reads, and the names in the visible edit, which title() uses.
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_IdAccSelect;
    t.Ed_Name = Ed_NameSelectAcc;
    t.Edt_DescAcc = Ed_Free;
    t.PriorObj = MaskEdit02;
    t.NextObj = Ed_NameSelectAcc;
    ReportAccountLookup::show(services(), this, t, kSubAccountsAny, key, keyText);
}

bool TForm_BalanceAccLv::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Ed_NameSelectAcc) {
        // The event is not consumed here, so the edit still receives its focus as usual.
        if (event->type() == QEvent::FocusIn)
            Radio_SelectAcc->setChecked(true);
        if (event->type() == QEvent::MouseButtonPress) {
            // A click opens the lookup as Return would, with no typed text; the press is swallowed
            // and never reaches the edit.
            chooseAccounts(Qt::Key_Return, QString());
            return true;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (ReportAccountLookup::opensOn(*key)) {
                // The typed character is passed along, so the key that opens the lookup is not
                // lost.
                chooseAccounts(key->key(), key->text().trimmed());
                return true;
            }
            // Other combinations with Shift, Ctrl or Alt go straight to the edit and skip the
            // base's filter; plain keys fall through to it.
            if (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
                return false;
        }
    }
    if (watched == DBGridEh_View && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Return and the keypad's Enter are different keys in Qt, so both are tested. Returning
        // true keeps the grid from handling the key as well.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && key->modifiers() == Qt::NoModifier) {
            descend();
            return true;
        }
    }
    return ReportForm::eventFilter(watched, event);
}
