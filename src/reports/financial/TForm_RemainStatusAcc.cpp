/*
 * Lists account balances for a date span, as flat rows or as a tree, and narrows the loaded rows
 * by side and amount without a new query. Bit_ShowClick() turns the dates, group, marketer and
 * view into query parameters, and applyLocalFilter() then filters the report table that the grid,
 * print and row actions share. The account lookups are given line edits on a hidden panel as their
 * targets, and the query reads the picks back from there. A flag fixed at construction switches
 * the form between accounts and detail accounts, which changes the query, the id and name fields,
 * the tree and where the row actions lead.
 */
#include "reports/financial/TForm_RemainStatusAcc.h"

#include "hub/HubEnvironment.h"
#include "hub/documents/EntryHeaderControls.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportAccountLookup.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "shared/TAppDetail.h"

#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;
namespace Rules = BalanceStatusRules;

namespace {

const QSize kDesigned(1000, 600);
const QSize kLeast(900, 450);
constexpr int kFeeLength = 15;
// Both views are values of @TS4Acc_WithSub. The detail form sends the row value whatever the view
// radios say.
constexpr int kRowsView = 1;
constexpr int kTreeView = 0;
// The group lookup offers only accounts with sub-accounts; the marketer
// lookup the accounts documents post to, as its kind limits them.
constexpr quint16 kGroupAccounts = 0;
constexpr quint16 kPostingAccounts = 2;
constexpr int kMarketers = 66;
constexpr int kDetailTurnover = 4021100;

const QStringList kAmountFields{u"RemainAccUp"_s, u"SumBed"_s, u"SumBes"_s, u"Bed_Status"_s, u"Bes_Status"_s};

GridColumn amountColumn(const QString &field, const QString &title)
{
    return readOnlyColumn(field, title, 120, u"###,"_s, GridColumn::Footer::Sum);
}

// The two modes differ only in the name field. The three groups of the other columns match the
// three boxes that showColumns() reads; the name column belongs to none of them and stays visible.
QList<GridColumn> columnsOf(const QString &nameField)
{
    return {readOnlyColumn(nameField, u"حساب|نام"_s, 260),
            amountColumn(u"RemainAccUp"_s, u"وضعیت گروه|مبلغ"_s),
            readOnlyColumn(u"Str_StatusAccUp"_s, u"وضعیت گروه|تشخیص"_s, 50),
            amountColumn(u"SumBed"_s, u"گردش|بدهکار"_s),
            amountColumn(u"SumBes"_s, u"گردش|بستانکار"_s),
            amountColumn(u"Bed_Status"_s, u"مانده|بدهکار"_s),
            amountColumn(u"Bes_Status"_s, u"مانده|بستانکار"_s)};
}

QRadioButton *namedRadio(const char *name, const QString &caption, QWidget *parent)
{
    auto *radio = new QRadioButton(caption, parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// The layout is installed here, so callers can add widgets through group->layout() without a null
// check.
QGroupBox *namedGroup(const char *name, const QString &caption, QWidget *parent)
{
    auto *group = new QGroupBox(caption, parent);
    group->setObjectName(QString::fromLatin1(name));
    new QHBoxLayout(group);
    return group;
}

} // namespace

// The plain form: accounts, not detail accounts.
TForm_RemainStatusAcc::TForm_RemainStatusAcc(StatementServices services, QWidget *parent)
    : TForm_RemainStatusAcc(std::move(services), false, parent)
{
}

// The mode and the name field must be set before buildUi() runs, because it picks the columns,
// menu entries and hidden groups by them. services.report is read for the base before services is
// moved into the member.
TForm_RemainStatusAcc::TForm_RemainStatusAcc(StatementServices services, bool detailAccounts, QWidget *parent)
    : ReportForm(services.report, Design{kFormNUpMenu, kLayoutTopic, kDesigned, kLeast}, parent),
      m_statement(std::move(services)), m_detailAccounts(detailAccounts),
      m_nameField(detailAccounts ? u"NameTafsili"_s : u"NameAcc"_s)
{
    setObjectName(u"Form_RemainStatusAcc"_s);
    setWindowTitle(u"وضعیت مانده حساب ها"_s);
    buildUi();
}

TForm_RemainStatusAcc::~TForm_RemainStatusAcc() = default;

// ------------------------------------------------------------------ layout

void TForm_RemainStatusAcc::buildUi()
{
    Panel_App = new QWidget(this);
    Panel_App->setObjectName(u"Panel_App"_s);
    auto *panel = new QVBoxLayout(Panel_App);
    auto *first = new QHBoxLayout;
    Mask_Start = ReportControls::namedEdit("Mask_Start", Panel_App);
    Mask_End = ReportControls::namedEdit("Mask_End", Panel_App);
    // The mask requires the year and month digits and leaves the day digits optional. text() drops
    // the blanks but keeps the slashes, so an unfilled box reads "//" and not an empty string.
    for (QLineEdit *date : {Mask_Start, Mask_End})
        date->setInputMask(u"9999/99/00;_"_s);
    first->addWidget(new QLabel(u"تاریخ"_s, Panel_App));
    first->addWidget(Mask_Start);
    first->addWidget(new QLabel(u"تا"_s, Panel_App));
    first->addWidget(Mask_End);
    first->addWidget(buildViewAndSide(Panel_App), 1);
    panel->addLayout(first);
    panel->addWidget(buildAmountAndAccounts(Panel_App));
    panel->addWidget(buildColumnGroups(Panel_App));
    panel->addWidget(ReportCommands::buttonRow(
        Panel_App, {{"Bit_Show", u"نمايش F5"_s, [this] { Bit_ShowClick(); }},
                    {"Bit_Print", u"چاپ F11"_s, [this] { print(false); }},
                    {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { print(true); }},
                    {"Bit_Report", u"گردش حساب 2Click"_s, [this] { openTurnover(); }},
                    {"Bit_SrchF4", u"جستجو در جدولF4"_s, [this] { searchColumn(); }},
                    {"Bit_Close", u"بستن Esc"_s, [this] { close(); }}}));
    reportLayout()->addWidget(Panel_App);
    buildHiddenCarriers();

    // Only the label field is kept, so that fillSelectionCaption() and the footer speak of the
    // same name column.
    ReportFooters footers = ReportFooters::none();
    footers.labelField = m_nameField;
    footers.debitField.clear();   // the grid sums its own amount columns
    footers.creditField.clear();
    DBGridEh_View = addReportGrid("DBGridEh_View", columnsOf(footers.labelField), footers);
    reportLayout()->addWidget(DBGridEh_View, 1);
    connect(DBGridEh_View, &QAbstractItemView::doubleClicked, this, [this] { openTurnover(); });
    buildMenu();

    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_ShowClick(); });
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { searchColumn(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_F6, Qt::ControlModifier, [this] { openTurnover(); });
    addKey(Qt::Key_F2, Qt::ControlModifier, [this] { editAccount(); });
    // The groups are hidden, not left out, since prepare() and Bit_ShowClick() still use their
    // radios. With Radio_AllAcc left checked, the detail form sends an empty @Id_AccUp.
    if (m_detailAccounts) {
        Group_Acc->hide();
        Group_View->hide();
        Group_Seller->setTitle(u"    همکار / بازاریاب خاص  "_s);
    }
}

QWidget *TForm_RemainStatusAcc::buildViewAndSide(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    Group_View = namedGroup("Group_View", u"  نمایش به روش    "_s, box);
    Radio_ViewRow = namedRadio("Radio_ViewRow", u"ردیفی"_s, Group_View);
    Radio_ViewTree = namedRadio("Radio_ViewTree", u"درختی"_s, Group_View);
    Group_View->layout()->addWidget(Radio_ViewRow);
    Group_View->layout()->addWidget(Radio_ViewTree);
    Radio_ViewRow->setChecked(true);
    // clicked comes from a user's action and not from setChecked(), so setting a radio in code
    // runs no query. A click on either view fetches again, as the view is a query parameter.
    for (QRadioButton *view : {Radio_ViewRow, Radio_ViewTree})
        connect(view, &QRadioButton::clicked, this, [this] { Bit_ShowClick(); });
    // Radio buttons exclude each other among siblings. Each set therefore needs its own box as
    // parent, or choosing a side would undo the choice of view.
    auto *sides = namedGroup("Group_Side", u"    حساب با مانده  "_s, box);
    Radio_Bed = namedRadio("Radio_Bed", u"بدهکار"_s, sides);
    Radio_Bes = namedRadio("Radio_Bes", u"بستانکار"_s, sides);
    Radio_AllBedBes = namedRadio("Radio_AllBedBes", u"همه"_s, sides);
    for (QRadioButton *radio : {Radio_Bed, Radio_Bes, Radio_AllBedBes}) {
        sides->layout()->addWidget(radio);
        // The side is not a query parameter, so a click only filters the rows already loaded.
        connect(radio, &QRadioButton::clicked, this, [this] { applyLocalFilter(); });
    }
    Radio_AllBedBes->setChecked(true);
    row->addWidget(Group_View);
    row->addWidget(sides);
    return box;
}

QWidget *TForm_RemainStatusAcc::buildAmountAndAccounts(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    auto *amounts = namedGroup("Group_Fee", u"    محدوده مبلغ مانده  "_s, box);
    Check_Fee = ReportControls::namedBox("Check_Fee", u"از مبلغ"_s, amounts);
    connect(Check_Fee, &QCheckBox::clicked, this, [this] { applyLocalFilter(); });
    Ed_Fee01 = ReportControls::namedEdit("Ed_Fee01", amounts);
    Ed_Fee02 = ReportControls::namedEdit("Ed_Fee02", amounts);
    amounts->layout()->addWidget(Check_Fee);
    for (QLineEdit *fee : {Ed_Fee01, Ed_Fee02}) {
        // Leaves room for separators: 15 + 15 / 3 = 20 characters, while fifteen digits with their
        // four commas take 19.
        fee->setMaxLength(kFeeLength + kFeeLength / 3);
        // Lets digits and commas be typed, but no sign and no decimal point.
        fee->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9,]*"_s), fee));
        fee->installEventFilter(this);
        amounts->layout()->addWidget(fee);
    }
    Group_Acc = namedGroup("Group_Acc", u"  حساب    "_s, box);
    Radio_AllAcc = namedRadio("Radio_AllAcc", u"همه"_s, Group_Acc);
    Radio_MultiAcc = namedRadio("Radio_MultiAcc", u"سرگروه"_s, Group_Acc);
    Ed_MultiName = ReportControls::namedEdit("Ed_MultiName", Group_Acc);
    Ed_MultiName->setReadOnly(true);
    Radio_AllAcc->setChecked(true);
    // Only the way back to all accounts fetches at once. Radio_MultiAcc has no handler, because a
    // click on it does not yet name a group.
    connect(Radio_AllAcc, &QRadioButton::clicked, this, [this] { allAccountsClicked(); });
    for (QWidget *w : std::initializer_list<QWidget *>{Radio_AllAcc, Radio_MultiAcc, Ed_MultiName})
        Group_Acc->layout()->addWidget(w);
    Group_Seller = namedGroup("Group_Seller", u"    همکار /  بازاریاب خاص  "_s, box);
    RzCheck_Seller = ReportControls::namedBox("RzCheck_Seller", u"بازاریاب"_s, Group_Seller);
    Ed_SellerName = ReportControls::namedEdit("Ed_SellerName", Group_Seller);
    Ed_SellerName->setReadOnly(true);
    connect(RzCheck_Seller, &QCheckBox::clicked, this, [this] { marketerClicked(); });
    Group_Seller->layout()->addWidget(RzCheck_Seller);
    Group_Seller->layout()->addWidget(Ed_SellerName);
    // The two name boxes are read-only, so the filter is what turns a key or click on them into a
    // lookup. Mask_Start needs it for Enter, which moves on to Mask_End.
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_MultiName, Ed_SellerName, Mask_Start})
        w->installEventFilter(this);
    row->addWidget(amounts);
    row->addWidget(Group_Acc);
    row->addWidget(Group_Seller);
    return box;
}

QWidget *TForm_RemainStatusAcc::buildColumnGroups(QWidget *parent)
{
    auto *columns = namedGroup("Group_Columns", u"  ستون های جدول  "_s, parent);
    RzCheck_Status = ReportControls::namedBox("RzCheck_Status", u"وضعیت گروه"_s, columns);
    RzCheck_TransAction = ReportControls::namedBox("RzCheck_TransAction", u"گردش"_s, columns);
    RzCheck_Remain = ReportControls::namedBox("RzCheck_Remain", u"مانده"_s, columns);
    for (QCheckBox *box : {RzCheck_Status, RzCheck_TransAction, RzCheck_Remain}) {
        columns->layout()->addWidget(box);
        // toggled, unlike clicked, also answers setChecked(), so the columns follow when
        // Bit_ShowClick() changes a box. showColumns() uses the grid, which is built later, so no
        // box may change before that.
        connect(box, &QCheckBox::toggled, this, [this] { showColumns(); });
    }
    return columns;
}

// Holds what the lookups hand back besides the names: ids, code, description and label. They are
// widgets because HeaderLookupTarget points at widgets; the user does not see them.
void TForm_RemainStatusAcc::buildHiddenCarriers()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    auto *row = new QHBoxLayout(Panel1);
    Ed_MultiIdAcc = ReportControls::namedEdit("Ed_MultiIdAcc", Panel1);
    Ed_MultiShakh = ReportControls::namedEdit("Ed_MultiShakh", Panel1);
    Ed_SellerID = ReportControls::namedEdit("Ed_SellerID", Panel1);
    Ed_Free = ReportControls::namedEdit("Ed_Free", Panel1);
    Label_ViewAccFee = new QLabel(Panel1);
    Label_ViewAccFee->setObjectName(u"Label_ViewAccFee"_s);
    for (QWidget *w : std::initializer_list<QWidget *>{Ed_MultiIdAcc, Ed_MultiShakh, Ed_SellerID, Ed_Free,
                                                       Label_ViewAccFee})
        row->addWidget(w);
    Panel1->hide();
}

void TForm_RemainStatusAcc::buildMenu()
{
    PopupM_TreeAcc = ReportCommands::menu(
        this, "PopupM_TreeAcc",
        {{"N_Search", u"جستجو F4"_s, [this] { searchColumn(); }},
         {"N_ShowAll", u"نمایش همه F5"_s, [this] { Bit_ShowClick(); }},
         {"N_CollapseAll", u"بستن همه گره ها"_s, [this] { expandAll(false); }},
         {"N_ExpandAll", u"باز کردن همه گره ها"_s, [this] { expandAll(true); }},
         {"N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this] { editAccount(); }},
         {"N_ReportAcc", u"گزارش این حساب"_s, [this] { openTurnover(); }},
         {"N_Export", u"خروجی به اکسل"_s, [this] { exportStatus(); }}});
    // Found by object name, so the names in the list above must stay as they are. Where one is not
    // found, the null checks below skip it.
    N_CollapseAll = PopupM_TreeAcc->findChild<QAction *>(u"N_CollapseAll"_s);
    N_ExpandAll = PopupM_TreeAcc->findChild<QAction *>(u"N_ExpandAll"_s);
    for (QAction *tree : {N_CollapseAll, N_ExpandAll})
        if (tree)
            tree->setVisible(!m_detailAccounts);
    // Set anew each time the menu opens, so the view radios need not keep the two actions up to
    // date. expandAll() tests the same radio itself.
    connect(PopupM_TreeAcc, &QMenu::aboutToShow, this, [this] {
        for (QAction *tree : {N_CollapseAll, N_ExpandAll})
            if (tree)
                tree->setEnabled(Radio_ViewTree->isChecked());
    });
    ReportCommands::popUpOn(DBGridEh_View, PopupM_TreeAcc);
}

// ------------------------------------------------------------------ showing

// Filters back to their defaults, the period's dates; no query.
void TForm_RemainStatusAcc::prepare()
{
    Panel1->hide();
    if (m_detailAccounts)
        Mask_Start->setFocus();
    // Ids and names are cleared together; a leftover id under an empty name would otherwise still
    // reach the query. The view radios are not reset and keep their last choice.
    for (QLineEdit *carrier : {Ed_MultiIdAcc, Ed_MultiShakh, Ed_SellerID, Ed_Free, Ed_MultiName, Ed_SellerName})
        carrier->clear();
    Label_ViewAccFee->clear();
    for (QCheckBox *box : {RzCheck_Status, RzCheck_TransAction, RzCheck_Remain})
        box->setChecked(true);
    Radio_AllAcc->setChecked(true);
    Radio_AllBedBes->setChecked(true);
    Check_Fee->setChecked(false);
    RzCheck_Seller->setChecked(false);
    Ed_Fee01->setText(u"1"_s);
    Ed_Fee02->setText(u"0"_s);
    if (env()) {
        Mask_Start->setText(env()->details().Date4_StartThisYears);
        Mask_End->setText(defaultEnd(0, 0));
    }
    // Boxes that were already checked emit no toggled, so the columns are brought in line by a
    // direct call.
    showColumns();
}

// Ticks are dropped as well as the rows, so none carry over to a later showing.
void TForm_RemainStatusAcc::finish()
{
    DBGridEh_View->clearSelectedRows();
    closeReport();
}

void TForm_RemainStatusAcc::Bit_ShowClick()
{
    Ed_MultiIdAcc->setText(Ed_MultiIdAcc->text().trimmed());
    // Comes before the checks, so that a refused request does not leave the old rows under changed
    // filters.
    closeReport();
    if (TS4_CanView != 11 || !env())
        return;
    // Reached when the group option is on but no group was picked, for instance after entering the
    // name box and leaving the lookup without a choice. The message appears only if a tell service
    // was supplied; the fetch stops either way.
    if (!Radio_AllAcc->isChecked() && Ed_MultiName->text().trimmed().isEmpty()) {
        if (m_statement.tell)
            m_statement.tell(u"حساب را مشخص نمایید"_s, u"خطا"_s, u"بازگشت"_s);
        return;
    }
    // 0 stands for no marketer. A ticked box with the id "125" sends 125; a ticked box without an
    // id, or an id that is not a number, sends 0.
    const qint64 marketer =
        RzCheck_Seller->isChecked() && !Ed_SellerID->text().trimmed().isEmpty() ? Ed_SellerID->text().toLongLong() : 0;
    const bool tree = !m_detailAccounts && Radio_ViewTree->isChecked();
    // The group-status columns follow the view: each fetch overrides the user's tick, on for the
    // tree and off for rows. The box can still be changed until the next fetch.
    RzCheck_Status->setChecked(tree);
    // Set on each fetch, with empty names for the flat view, so that a switch from tree to rows
    // does not keep the earlier fields.
    DBGridEh_View->setTreeFields(tree ? u"IdNew"_s : QString(), tree ? u"IDUp_New"_s : QString(),
                                 tree ? m_nameField : QString());
    // All accounts as rows sends an empty @Id_AccUp and 1 for @TS4Acc_WithSub; a chosen group as a
    // tree sends the group's id text and 0. Side and amounts are not sent, they are applied to the
    // result.
    const bool opened = openReport(m_detailAccounts ? u"AV_StatusBedBes_AccNew"_s : u"AV_StatusBedBes_Acc"_s,
                                   {{u"@Id_AccUp"_s, Radio_AllAcc->isChecked() ? QString() : Ed_MultiIdAcc->text()},
                                    {u"@LvAcc"_s, 0},
                                    {u"@StartDate"_s, Mask_Start->text()},
                                    {u"@EndDate"_s, Mask_End->text()},
                                    {u"@IDAcc_WorkWithAcc"_s, marketer},
                                    {u"@TS4Acc_WithSub"_s, tree ? kTreeView : kRowsView},
                                    {u"@VisableRow_In"_s, 0},
                                    {u"@YearsID_In"_s, qint64(env()->details().YearsID)}});
    if (!opened)
        return;
    // The tree starts closed after each fetch; nodes opened before are not remembered.
    if (tree)
        DBGridEh_View->dataModel()->collapseAll();
    // The side and amount choices outlive a fetch, so new rows pass through them at once.
    applyLocalFilter();
}

// With neither debit nor credit checked the answer is All, so no third test is needed.
BalanceStatusRules::Side TForm_RemainStatusAcc::side() const
{
    return Radio_Bed->isChecked() ? Rules::Side::Debit : Radio_Bes->isChecked() ? Rules::Side::Credit : Rules::Side::All;
}

// The bounds are filled in even when Check_Fee is off; the flag beside them tells the rules
// whether the amount range was asked for.
BalanceStatusRules::Filter TForm_RemainStatusAcc::filter() const
{
    return {side(), Check_Fee->isChecked(), Rules::amountOf(Ed_Fee01->text()), Rules::amountOf(Ed_Fee02->text())};
}

// The side and amount filter over the loaded rows; no query.
void TForm_RemainStatusAcc::applyLocalFilter()
{
    MemoryTable &table = reportTable();
    // The old filter goes first, so it does not linger when there are no rows to set a new one
    // for.
    table.clearFilter();
    // Both boxes are rewritten before filter() reads them, so the bounds applied are the ones
    // shown.
    Ed_Fee01->setText(Rules::lowerText(Ed_Fee01->text()));
    Ed_Fee02->setText(Rules::upperText(Ed_Fee02->text()));
    if (hasRows()) {
        const Rules::Filter f = filter();
        const int bed = table.fieldIndex(u"Bed_Status"_s);
        const int bes = table.fieldIndex(u"Bes_Status"_s);
        // The filter outlives this call, so it takes copies; references to these locals would
        // dangle. The copies also mean that later edits in the boxes have no effect until this
        // method runs again. The two field indexes are looked up once and not for each record.
        table.setFilter([f, bed, bes](const MemoryTable &t, int record) {
            return Rules::keeps(f, t.recordWhole(record, bed), t.recordWhole(record, bes));
        });
    }
    // A ticked row may be among those just hidden, so the ticks do not survive a change of filter.
    DBGridEh_View->clearSelectedRows();
    fillSelectionCaption();
}

// Captions for the sum of the rows and the sum of the ticked rows, both under the name column of
// the current mode.
void TForm_RemainStatusAcc::fillSelectionCaption()
{
    DBGridEh_View->dataModel()->setFooterTextOf(m_nameField, u"جمع"_s);
    DBGridEh_View->dataModel()->setTickedFooterTextOf(m_nameField, u"جمع انتخاب ها"_s);
}

void TForm_RemainStatusAcc::showColumns()
{
    // Columns are found by field name, so their order may change, but the names must match those
    // in columnsOf().
    const QList<QPair<QCheckBox *, QStringList>> groups{
        {RzCheck_Status, {u"RemainAccUp"_s, u"Str_StatusAccUp"_s}},
        {RzCheck_TransAction, {u"SumBed"_s, u"SumBes"_s}},
        {RzCheck_Remain, {u"Bed_Status"_s, u"Bes_Status"_s}}};
    for (const auto &[box, fields] : groups)
        for (const QString &field : fields)
            DBGridEh_View->setColumnHidden(DBGridEh_View->columnOf(field), !box->isChecked());
}

void TForm_RemainStatusAcc::allAccountsClicked()
{
    // Cleared before the fetch. The name also goes into the print title, the code into the
    // export's file name and into the Enter test of lookupKey(), so a leftover would show up
    // there.
    for (QLineEdit *chosen : {Ed_MultiIdAcc, Ed_MultiShakh, Ed_MultiName})
        chosen->clear();
    Bit_ShowClick();
}

// Fetches in both directions. Unticking forgets the marketer first; ticking without one sends 0,
// so the list is still not limited.
void TForm_RemainStatusAcc::marketerClicked()
{
    if (!RzCheck_Seller->isChecked()) {
        Ed_SellerID->clear();
        Ed_SellerName->clear();
    }
    Bit_ShowClick();
}

// ------------------------------------------------------------------ keys and lookups

bool TForm_RemainStatusAcc::eventFilter(QObject *watched, QEvent *event)
{
    // Asked first, since a key that opens a lookup must not also reach the name box.
    if (lookupKey(watched, event))
        return true;
    auto *fee = qobject_cast<QLineEdit *>(watched);
    // Focus changes are only observed. They go on to the base filter below, because the edit
    // itself still has to handle them.
    if ((fee == Ed_Fee01 || fee == Ed_Fee02) && event->type() == QEvent::FocusIn)
        amountEntered(fee);
    else if ((fee == Ed_Fee01 || fee == Ed_Fee02) && event->type() == QEvent::FocusOut)
        amountLeft(fee);
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Enter walks through the boxes: start date to end date, lower amount to upper amount, and
        // there it fetches. Returning true keeps the key from the edit.
        if (watched == Mask_Start && enter) {
            Mask_End->setFocus();
            return true;
        }
        if (watched == Ed_Fee01 && enter) {
            Ed_Fee02->setFocus();
            return true;
        }
        // Up goes back to the lower amount without a fetch; leaving the box still applies the
        // filter through amountLeft().
        if (watched == Ed_Fee02 && (enter || key->key() == Qt::Key_Up)) {
            if (enter)
                Bit_ShowClick();
            else
                Ed_Fee01->setFocus();
            return true;
        }
    }
    return ReportForm::eventFilter(watched, event);
}

// Returns true only when a lookup was opened. Other events, focus among them, get false and go on
// through eventFilter().
bool TForm_RemainStatusAcc::lookupKey(QObject *watched, QEvent *event)
{
    if (watched != Ed_MultiName && watched != Ed_SellerName)
        return false;
    // Entering a name box turns its option on. setChecked() emits no clicked, so no query runs
    // before something is picked.
    if (event->type() == QEvent::FocusIn) {
        if (watched == Ed_MultiName)
            Radio_MultiAcc->setChecked(true);
        else
            RzCheck_Seller->setChecked(true);
        return false;
    }
    const bool click = event->type() == QEvent::MouseButtonPress;
    // Stays null for a click, so each later use of the key has to test it first.
    const auto *key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent *>(event) : nullptr;
    if (!click && !(key && ReportAccountLookup::opensOn(*key)))
        return false;
    const bool enter = key && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    // With a group already chosen, Enter does not open the lookup again; other opening keys and a
    // click still do. The marketer box has no such exception.
    if (watched == Ed_MultiName && enter && !Ed_MultiShakh->text().isEmpty())
        return false;
    // A click has no key and passes 0 with an empty text; a key press hands its code and character
    // to the lookup.
    const int code = key ? key->key() : 0;
    const QString text = key ? key->text() : QString();
    if (watched == Ed_MultiName)
        openGroupLookup(code, text);
    else
        openMarketerLookup(code, text);
    return true;
}

// Only fills the target; no fetch is started here. NextObj is the name box itself, where Enter no
// longer opens the lookup once Ed_MultiShakh is filled.
void TForm_RemainStatusAcc::openGroupLookup(int key, const QString &text)
{
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_MultiIdAcc;
    t.Ed_Shak = Ed_MultiShakh;
    t.Ed_Name = Ed_MultiName;
    t.Edt_DescAcc = Ed_Free;
    t.Label_ViewAccFee = Label_ViewAccFee;
    t.PriorObj = Mask_Start;
    t.NextObj = Ed_MultiName;
    ReportAccountLookup::show(services(), this, t, kGroupAccounts, key, text);
}

// Unlike the group lookup it sets a kind code and gives no target for a code or a label. Ed_Free
// is shared by both lookups.
void TForm_RemainStatusAcc::openMarketerLookup(int key, const QString &text)
{
    HeaderLookupTarget t;
    t.Ed_IdAcc = Ed_SellerID;
    t.Ed_Name = Ed_SellerName;
    t.Edt_DescAcc = Ed_Free;
    t.PriorObj = Mask_End;
    t.NextObj = Ed_SellerName;
    t.kindCode = kMarketers;
    ReportAccountLookup::showOne(services(), this, t, kPostingAccounts, key, text);
    // The name box decides, not a result of the lookup, so a marketer that was already there also
    // leads to a fetch.
    if (!Ed_SellerName->text().trimmed().isEmpty())
        Bit_ShowClick();
}

// Digits only while typing; the separators come back on leaving.
void TForm_RemainStatusAcc::amountEntered(QLineEdit *edit)
{
    // setChecked() emits no clicked, so nothing is filtered while the user types; amountLeft()
    // does it. A bound shown as 1,250,000 becomes 1250000 for editing.
    Check_Fee->setChecked(true);
    edit->setText(edit->text().remove(u','));
}

// An empty box is not formatted here; applyLocalFilter() puts both texts through the rules in any
// case.
void TForm_RemainStatusAcc::amountLeft(QLineEdit *edit)
{
    const QString text = edit->text().trimmed();
    if (!text.isEmpty())
        edit->setText(DisplayFormat::groupThousands(Rules::amountOf(text)));
    applyLocalFilter();
}

// ------------------------------------------------------------------ actions on a row

qint64 TForm_RemainStatusAcc::currentId() const
{
    // 0 means no current record, and callers treat an id below 1 as nothing to act on.
    if (!reportTable().Active() || reportTable().RecNo() < 1)
        return 0;
    return MemoryTable::wholeNumberOf(reportTable().value(m_detailAccounts ? u"IDTafsili"_s : u"IdAcc"_s));
}

void TForm_RemainStatusAcc::openTurnover()
{
    const qint64 id = currentId();
    if (id < 1 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.IDObject_4Work = int(id);
    // The detail turnover gets its form number a second time, as text in the first pair, and
    // neither dates nor a caption. The account turnover takes over both dates as they stand in the
    // boxes now, even if they changed after the fetch.
    if (m_detailAccounts) {
        request.ID_Form4Show = kDetailTurnover;
        request.pairs.set(0, u"Ed_FormNUpMenu"_s, QString::number(kDetailTurnover));
    } else {
        request.ID_Form4Show = kTurnover;
        request.FormCaption = u"گزارش حساب"_s;
        request.StartDate_4Work = Mask_Start->text();
        request.EndDate_4Work = Mask_End->text();
    }
    services().route(request);
}

void TForm_RemainStatusAcc::editAccount()
{
    const qint64 id = currentId();
    if (id < 1)
        return;
    // The mode is tested in both branches, so a missing editor service means nothing happens and
    // an id never reaches the editor of the other kind.
    if (m_detailAccounts && m_statement.editDetailAccount)
        m_statement.editDetailAccount(quint32(id));
    else if (!m_detailAccounts && m_statement.editAccount)
        m_statement.editAccount(false, quint32(id));
}

void TForm_RemainStatusAcc::expandAll(bool expand)
{
    // The keys and menu share no guard for this, so the view is tested here: only a loaded tree
    // has nodes to open or close.
    if (!reportTable().Active() || !Radio_ViewTree->isChecked())
        return;
    if (expand)
        DBGridEh_View->dataModel()->expandAll();
    else
        DBGridEh_View->dataModel()->collapseAll();
}

void TForm_RemainStatusAcc::searchColumn()
{
    // The grid may have no search panel, hence the second test.
    if (hasRows() && DBGridEh_View->searchPanel())
        DBGridEh_View->searchPanel()->setFocus();
}

// ------------------------------------------------------------------ print and export

void TForm_RemainStatusAcc::print(bool design)
{
    Ed_MultiName->setText(Ed_MultiName->text().trimmed());
    // The title is put together from the boxes as they are now, not as they were at the fetch. The
    // group-status box plays no part in the title or the print type.
    Rules::Title t;
    t.turnover = RzCheck_TransAction->isChecked();
    t.balance = RzCheck_Remain->isChecked();
    t.groups = Ed_MultiName->text();
    t.filter = filter();
    t.lowerText = Ed_Fee01->text();
    t.upperText = Ed_Fee02->text();
    // Without the tick the marketer keeps its default in the title.
    if (RzCheck_Seller->isChecked())
        t.marketer = Ed_SellerName->text();
    if (hasRows() && m_statement.printBalanceStatus)
        m_statement.printBalanceStatus(reportTable(), Mask_Start->text(), Mask_End->text(), Rules::titleOf(t),
                                       Rules::printTypeOf(t.turnover, t.balance), design);
}

QString TForm_RemainStatusAcc::exportStatus()
{
    // Asks only for an open report, where print() asks for rows.
    if (!reportTable().Active())
        return QString();
    // Tests the radios in the same order as side(), so the caption names the side the filter uses.
    const QRadioButton *chosen = Radio_Bed->isChecked() ? Radio_Bed : Radio_Bes->isChecked() ? Radio_Bes : Radio_AllBedBes;
    // The group's code ends the file name: code 1101 gives RemainStatusAcc_1101, and with all
    // accounts nothing follows the underscore.
    return exportGrid(DBGridEh_View, u"RemainStatusAcc_"_s + Ed_MultiShakh->text(),
                      u"حساب با مانده: "_s + chosen->text(),
                      u"از تاریخ : "_s + Mask_Start->text() + u"  تا  "_s + Mask_End->text());
}
