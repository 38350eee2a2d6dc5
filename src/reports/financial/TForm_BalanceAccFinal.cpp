/*
 * Shows a balance sheet as two grids side by side and keeps a third, hidden grid whose rows pair
 * both sides for the print and the full export. Bit_F5Click() closes the three tables, opens them
 * one after another and refreshes the footers. The menus, sums and drill-downs take a grid and
 * find its table through tableOf(). The two date edits are read-only and filled by prepare(), so
 * that must run before the first query; the same texts then go to the procedures, the opened forms
 * and the export headings.
 */
#include "reports/financial/TForm_BalanceAccFinal.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/BalanceSheetRows.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSizeKey = 0;
const QSize kDesigned(1015, 700);
const QSize kLeast(1015, 700);
const QString kNow = u"RemainFee_Now"_s;
const QString kOld = u"RemainFee_Old"_s;

// Both side tables use the same field names, so one column set serves either; only the caption
// prefix differs.
QList<GridColumn> sideColumns(const QString &group)
{
    GridColumn name = readOnlyColumn(u"nameacc"_s, group + u"|شرح"_s, 260);
    return {name, readOnlyColumn(kNow, group + u"|پایان دوره"_s, 130, u"###,"_s),
            readOnlyColumn(kOld, group + u"|ابتدای دوره"_s, 130, u"###,"_s)};
}

QList<GridColumn> combinedColumns()
{
    const QString assets = u"دارایی ها"_s;
    const QString others = u"حقوق مالکانه و بدهی ها"_s;
    QList<GridColumn> out;
    // One row of the combined set holds both sides, told apart by suffix: RemainFee_Now_01 stands
    // beside RemainFee_Now_02. The note field takes its suffix without an underscore,
    // Col4FreeNote01, so the names cannot all be built alike.
    for (const auto &[suffix, group] : {std::pair(u"01"_s, assets), std::pair(u"02"_s, others)}) {
        // The spacer is added on the second pass only, which puts it once between the two halves.
        if (suffix == u"02"_s)
            out << readOnlyColumn(u"Spacer01"_s, u"|"_s, 10);
        out << readOnlyColumn(u"nameacc_"_s + suffix, group + u"|شرح"_s, 220)
            << readOnlyColumn(u"Col4FreeNote"_s + suffix, group + u"|یادداشت"_s, 80)
            << readOnlyColumn(u"RemainFee_Now_"_s + suffix, group + u"|پایان دوره"_s, 120, u"###,"_s)
            << readOnlyColumn(u"RemainFee_Old_"_s + suffix, group + u"|ابتدای دوره"_s, 120, u"###,"_s);
    }
    return out;
}

GridRowLook levelRow(const MemoryTable &table, int pos, const QString &)
{
    return BalanceSheetRows::lookOf(GridRowDelegate::number(table, pos, u"Lv_Acc"_s));
}

} // namespace

// The base is initialised before the members, so it reads services.report while services is still
// whole; the move into m_statement comes after.
TForm_BalanceAccFinal::TForm_BalanceAccFinal(StatementServices services, QWidget *parent)
    : ReportForm(services.report, Design{kSizeKey, kLayoutTopic, kDesigned, kLeast}, parent),
      m_statement(std::move(services))
{
    setObjectName(u"Form_BalanceAccFinal"_s);
    setWindowTitle(u"تراز نامه"_s);
    buildUi();
}

TForm_BalanceAccFinal::~TForm_BalanceAccFinal() = default;

void TForm_BalanceAccFinal::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    MaskEdit01 = ReportControls::namedEdit("MaskEdit01", Panel_Work);
    MaskEdit02 = ReportControls::namedEdit("MaskEdit02", Panel_Work);
    for (QLineEdit *e : {MaskEdit01, MaskEdit02})
        e->setReadOnly(true);
    row->addWidget(new QLabel(u"دوره مالی جاری"_s, Panel_Work));
    row->addWidget(MaskEdit01);
    row->addWidget(new QLabel(u"تا"_s, Panel_Work));
    row->addWidget(MaskEdit02);
    row->addWidget(ReportCommands::buttonRow(Panel_Work, {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                                          {"Bit_F11", u"چاپ F11"_s, [this] { print(false); }},
                                                          {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { print(true); }},
                                                          {"Bit_Close", u"بستن Ctrl+Esc"_s, [this] { close(); }}}),
                   1);
    reportLayout()->addWidget(Panel_Work);

    // Right to left, the assets stand first.
    auto *sides = new QHBoxLayout;
    DBGridEh_Tree01 = sideGrid(m_assets, "DBGridEh_Tree01", u"دارایی ها"_s);
    DBGridEh_Tree0203 = sideGrid(m_others, "DBGridEh_Tree0203", u"حقوق مالکانه و بدهی ها"_s);
    sides->addWidget(DBGridEh_Tree01, 1);
    sides->addWidget(DBGridEh_Tree0203, 1);
    reportLayout()->addLayout(sides, 1);
    // This grid is never shown. It exists so that exportFull() has columns and a model to export
    // from.
    DBGridEh_4WorkAlGroup = addGridOver(m_all, "DBGridEh_4WorkAlGroup", combinedColumns());
    DBGridEh_4WorkAlGroup->dataModel()->setFooterTextOf(u"nameacc_01"_s, u"جمع"_s);
    DBGridEh_4WorkAlGroup->hide();
    reportLayout()->addWidget(DBGridEh_4WorkAlGroup);
    // The menu actions capture the grid pointer by value, so the grids have to exist by now.
    buildMenu(DBGridEh_Tree01, "PopupM_01");
    buildMenu(DBGridEh_Tree0203, "PopupM_0203");
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
    addKey(Qt::Key_Escape, Qt::ControlModifier, [this] { close(); });
}

DBGridEh *TForm_BalanceAccFinal::sideGrid(MemoryTable &table, const char *name, const QString &group)
{
    DBGridEh *grid = addGridOver(table, name, sideColumns(group));
    // A view does not own its delegate; the grid as parent is what deletes it.
    grid->setItemDelegate(new GridRowDelegate(&levelRow, grid));
    // The footers depend on the selection, so each change of the ticks sums again.
    connect(grid->dataModel(), &DataGridModel::ticksChanged, this, [this, grid] { fillSums(grid); });
    return grid;
}

void TForm_BalanceAccFinal::buildMenu(DBGridEh *grid, const char *name)
{
    QMenu *menu = ReportCommands::menu(
        this, name,
        {{"N_EditAcc", u"ویرایش حساب Ctrl+F2"_s, [this, grid] { editAccount(grid); }},
         {"N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, [this, grid] { openTurnover(grid); }},
         {"N_ExportGrid", u"خروجی جدول به اکسل"_s, [this, grid] { exportSide(grid); }},
         {"N_ExportFull", u"خروجی تراز نامه به اکسل"_s, [this] { exportFull(); }}});
    ReportCommands::popUpOn(grid, menu);
}

// ------------------------------------------------------------------ show

// The whole current period; no query until F5.
void TForm_BalanceAccFinal::prepare()
{
    for (DBGridEh *grid : {DBGridEh_Tree01, DBGridEh_Tree0203})
        clearSums(grid);
    // Without an environment the date edits keep the text they had.
    if (env()) {
        MaskEdit01->setText(env()->details().Date4_StartThisYears);
        MaskEdit02->setText(env()->details().Date4_EndThisYears);
    }
}

void TForm_BalanceAccFinal::finish()
{
    for (DBGridEh *grid : {DBGridEh_Tree01, DBGridEh_Tree0203}) {
        clearSums(grid);
        grid->clearSelectedRows();
    }
    closeSides();
}

void TForm_BalanceAccFinal::closeSides()
{
    // The three sets close together, so a print or full export cannot pair an old combined set
    // with newly opened sides.
    for (MemoryTable *table : {&m_assets, &m_others, &m_all})
        table->Close();
}

// The classes travel as text, which lets one call ask for several: "2, 3" fetches the whole second
// side. The dates are taken from the edits as they stand, and without an environment the year goes
// out as 0.
ProcParams TForm_BalanceAccFinal::sideParams(const QString &classes) const
{
    return {{u"@LvAcc_In"_s, 1},
            {u"@KeyNumGroup_In"_s, 1},
            {u"@Codenov_Str"_s, classes},
            {u"@StartDate"_s, MaskEdit01->text()},
            {u"@EndDate"_s, MaskEdit02->text()},
            {u"@YearsID_In"_s, env() ? qint64(env()->details().YearsID) : 0}};
}

// A failure shows its box and leaves the sets after it closed.
void TForm_BalanceAccFinal::Bit_F5Click()
{
    // Clearing comes before the permission test, so a refused run leaves an empty form and not the
    // figures of an earlier one.
    for (DBGridEh *grid : {DBGridEh_Tree01, DBGridEh_Tree0203})
        clearSums(grid);
    closeSides();
    if (TS4_CanView != 11 || !env())
        return;
    // The && stops at the first table that does not open, so the combined set is asked for only
    // when both sides are there.
    const bool opened = openTable(m_assets, u"AV_BalanceAccLvFinal"_s, sideParams(u"1"_s))
                        && openTable(m_others, u"AV_BalanceAccLvFinal"_s, sideParams(u"2, 3"_s))
                        && openTable(m_all, u"AV_BalanceAccLvFinalAllGroup"_s,
                                     {{u"@StartDate"_s, MaskEdit01->text()},
                                      {u"@EndDate"_s, MaskEdit02->text()},
                                      {u"@YearsID_In"_s, qint64(env()->details().YearsID)}});
    // The result needs no branch of its own, because fillSums() tests whether each table is
    // active.
    Q_UNUSED(opened)
    for (DBGridEh *grid : {DBGridEh_Tree01, DBGridEh_Tree0203}) {
        // Selected record numbers belong to the previous rows; kept, they would make fillSums()
        // add up unrelated lines.
        grid->clearSelectedRows();
        fillSums(grid);
    }
}

// ------------------------------------------------------------------ footers

void TForm_BalanceAccFinal::clearSums(DBGridEh *grid)
{
    // The label is set again while the amounts become empty text, so that no sum looks different
    // from a sum of 0.
    DataGridModel *model = grid->dataModel();
    model->setFooterTextOf(u"nameacc"_s, u"جمع"_s);
    for (const QString &field : {kNow, kOld})
        model->setFooterTextOf(field, QString());
}

// Only the level-1 rows count: a group and its accounts are not added twice.
void TForm_BalanceAccFinal::fillSums(DBGridEh *grid)
{
    MemoryTable *table = tableOf(grid);
    if (!table || !table->Active())
        return clearSums(grid);
    QList<int> positions;
    // Record numbers count from 1 and table positions from 0: record 3 is position 2.
    for (int recNo : grid->selectedRecNos())
        positions << recNo - 1;
    // This also runs from the ticksChanged signal, and an exception must not escape through Qt's
    // event handling, so it ends here in an error report.
    try {
        const BalanceSheetRows::Sums sums = BalanceSheetRows::levelOneOf(*table, positions);
        grid->dataModel()->setFooterTextOf(kNow, DisplayFormat::groupThousands(sums.now));
        grid->dataModel()->setFooterTextOf(kOld, DisplayFormat::groupThousands(sums.old));
    } catch (const std::exception &e) {
        reportError(e, false, u"Summing the selected rows failed"_s);
    }
}

// Gives null for a grid that is not one of the three; the callers test for it before they use the
// table.
MemoryTable *TForm_BalanceAccFinal::tableOf(DBGridEh *grid)
{
    if (grid == DBGridEh_Tree01)
        return &m_assets;
    if (grid == DBGridEh_Tree0203)
        return &m_others;
    return grid == DBGridEh_4WorkAlGroup ? &m_all : nullptr;
}

// ------------------------------------------------------------------ drill-downs

qint64 TForm_BalanceAccFinal::currentAccount(DBGridEh *grid)
{
    // 0 means there is no account to act on: unknown grid, no rows, or no current record.
    MemoryTable *table = tableOf(grid);
    if (!table || !hasRows(*table) || table->RecNo() < 1)
        return 0;
    return MemoryTable::wholeNumberOf(table->value(u"IdAcc"_s));
}

void TForm_BalanceAccFinal::openTurnover(DBGridEh *grid)
{
    // The account id alone decides what opens: nothing, the account's turnover, or the profit and
    // loss. A missing router ends it as well.
    const qint64 id = currentAccount(grid);
    const BalanceSheetRows::Drill drill = BalanceSheetRows::drillOf(id);
    if (drill == BalanceSheetRows::Drill::Nothing || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    if (drill == BalanceSheetRows::Drill::Turnover) {
        request.ID_Form4Show = kTurnover;
        request.FormCaption = u"گزارش حساب"_s;
        request.IDObject_4Work = int(id);
        request.StartDate_4Work = MaskEdit01->text();
        request.EndDate_4Work = MaskEdit02->text();
    } else {
        // The result row is not an ordinary account, so neither its id nor the dates go into this
        // request.
        request.ID_Form4Show = kProfitAndLoss;
        request.FormCaption = u"سود / زیان دوره"_s;
        request.TS4_WorkIsShow_OrExecute = false;
    }
    services().route(request);
}

void TForm_BalanceAccFinal::editAccount(DBGridEh *grid)
{
    const qint64 id = currentAccount(grid);
    // The test for a positive id has to precede the cast: as quint32, -1 would become 4294967295.
    if (id > 0 && m_statement.editAccount)
        m_statement.editAccount(false, quint32(id));
}

// ------------------------------------------------------------------ print and export

void TForm_BalanceAccFinal::print(bool design)
{
    // The print works on the combined set, so it does nothing after a run that stopped at one of
    // the sides.
    if (hasRows(m_all) && m_statement.printBalanceSheet)
        m_statement.printBalanceSheet(m_all, MaskEdit02->text(), design);
}

QString TForm_BalanceAccFinal::exportSide(DBGridEh *grid)
{
    MemoryTable *table = tableOf(grid);
    if (!table || !hasRows(*table))
        return QString();
    const bool assets = grid == DBGridEh_Tree01;
    // The file names follow the classes asked for in Bit_F5Click(): 1 for the assets, 2 and 3 for
    // the other side.
    return exportGrid(grid, assets ? u"FinalBalanceAccType_1_"_s : u"FinalBalanceAccType_2And3_"_s,
                      assets ? u"گروه دارایی ها"_s : u"گروه های حقوق مالکانه و بدهی ها"_s,
                      u"از تاریخ : "_s + MaskEdit01->text() + u"  تا  "_s + MaskEdit02->text());
}

QString TForm_BalanceAccFinal::exportFull()
{
    if (!hasRows(m_all))
        return QString();
    // The heading names the end date only, whereas exportSide() gives the range from start to end.
    return exportGrid(DBGridEh_4WorkAlGroup, u"FinalBalanceFull_"_s, QString(),
                      u"عملکرد منتهی به : "_s + MaskEdit02->text());
}
