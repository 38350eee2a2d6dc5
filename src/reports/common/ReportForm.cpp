/*
 * Gives reports a common window: a main table m_table with grids over it, balance and selection
 * footers, account pickers, export, shortcut keys and saved layouts. openReport runs a procedure,
 * adds missing balance columns, loads m_table and calls applyBalance, which writes the running
 * balance in the order shown and fills the closing footers; a new sort repeats that last step.
 * Grids are entered in m_grids, over which footers, selection and layouts loop. The first show
 * runs prepare() and then restores layouts, and closing runs finish(), saves them and closes the
 * table.
 */
#include "reports/common/ReportForm.h"

#include "database/vocabulary/TurnoverBalance.h"
#include "hub/HubEnvironment.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/EntryHeaderControls.h"
#include "hub/documents/HeaderAccountLookup.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "hub/users/RightsSource.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/DisplayFormat.h"
#include "reports/common/ReportDateRange.h"
#include "reports/common/SelectionSums.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kLastDate = 2;

GridColumn tickColumn()
{
    GridColumn c;
    c.FieldName = u"id"_s;
    c.Width = 24;
    c.Checkbox = true;
    c.ReadOnly = true;
    return c;
}

// The rows with the balance columns the form writes, where the procedure
// does not deliver them.
DataSet withColumns(DataSet rows, const QStringList &wanted)
{
    // With RemainFee and RemainStr wanted and only RemainFee delivered, RemainStr is appended to
    // the field names and each row gets one empty value at its end. Rows that have all wanted
    // fields come back unchanged, and an empty name asks for nothing.
    QStringList missing;
    for (const QString &name : wanted)
        if (!name.isEmpty() && !rows.hasField(name))
            missing << name;
    if (missing.isEmpty())
        return rows;
    // The field names are read here, before allRows moves the content out of rows.
    DataSet out(rows.fieldNames() + missing);
    QVector<QVariantList> all = std::move(rows).allRows();
    for (QVariantList &row : all) {
        for (qsizetype i = 0; i < missing.size(); ++i)
            row << QVariant();
        out.appendRow(row);
    }
    return out;
}

QString numberText(qint64 value)
{
    return DisplayFormat::groupThousands(value);
}

} // namespace

ReportForm::ReportForm(ReportFormServices services, const Design &design, QWidget *parent)
    : QWidget(parent), m_services(std::move(services)), m_design(design)
{
    setLayoutDirection(Qt::RightToLeft);
    setWindowFlags(Qt::Window);
    // The form is deleted after it closes, so a caller must not keep a plain pointer to it.
    setAttribute(Qt::WA_DeleteOnClose);
    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(buildHiddenPanel());
    if (!m_design.size.isEmpty())
        resize(m_design.size);
}

ReportForm::~ReportForm() = default;

// A hidden row of edits through which values are passed in as text, read back by the methods
// below. Ed_WorkType and Ed_FormNUpMenu have no member and are reached by objectName alone, so
// those names must not change.
QWidget *ReportForm::buildHiddenPanel()
{
    Panel_Hidden = new QWidget(this);
    Panel_Hidden->setObjectName(u"Panel_Hidden"_s);
    auto *row = new QHBoxLayout(Panel_Hidden);
    const auto edit = [this, row](const char *name) {
        auto *e = new QLineEdit(Panel_Hidden);
        e->setObjectName(QString::fromLatin1(name));
        row->addWidget(e);
        return e;
    };
    Ed_IDObject = edit("Ed_IDObject");
    edit("Ed_WorkType");
    Ed_IDInput_4Form = edit("Ed_IDInput_4Form");
    edit("Ed_FormNUpMenu");
    MaskEdit1 = edit("MaskEdit1");
    MaskEdit2 = edit("MaskEdit2");
    Panel_Hidden->hide();
    return Panel_Hidden;
}

// Empty or non-numeric text counts as 0, that is, nothing passed.
qint64 ReportForm::objectPassed() const
{
    bool ok = false;
    const qint64 id = Ed_IDObject->text().trimmed().toLongLong(&ok);
    return ok ? id : 0;
}

int ReportForm::workTypePassed() const
{
    const auto *edit = Panel_Hidden->findChild<QLineEdit *>(QStringLiteral("Ed_WorkType"));
    bool ok = false;
    const int type = edit ? edit->text().trimmed().toInt(&ok) : 0;
    return ok ? type : 0;
}

// The fallback stands in only for unreadable text; a passed 0 is returned as 0.
int ReportForm::formCodePassed(int fallback) const
{
    bool ok = false;
    const int code = Ed_IDInput_4Form->text().trimmed().toInt(&ok);
    return ok ? code : fallback;
}

QString ReportForm::passedStart() const
{
    return MaskEdit1->text();
}

QString ReportForm::passedEnd() const
{
    return MaskEdit2->text();
}

// ------------------------------------------------------------------ grids

DBGridEh *ReportForm::gridOver(MemoryTable &table, const char *name, const QList<GridColumn> &columns)
{
    auto *grid = new DBGridEh(this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setTable(&table);
    grid->setGridColumns(QList<GridColumn>{tickColumn()} + columns);
    grid->setFooterVisible(true);
    grid->setFilterRowVisible(true);
    grid->setSearchPanelVisible(true);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // closeReport, the closing footers, the layouts and the select-all methods go over m_grids, so
    // a grid left out would get none of them.
    m_grids << grid;
    return grid;
}

// Unlike addReportGrid, this connects no sort or tick handler and installs no key filter, so
// sorting such a grid does not redo the balance and its keys do not reach selectionKey.
DBGridEh *ReportForm::addGridOver(MemoryTable &table, const char *name, const QList<GridColumn> &columns)
{
    return gridOver(table, name, columns);
}

bool ReportForm::openTable(MemoryTable &table, const QString &procedure, const ProcParams &params, bool errorBox)
{
    if (!m_services.env)
        return false;
    try {
        table.load(m_services.env->connection().call(procedure, params));
    } catch (const std::exception &e) {
        // Closing drops the rows of an earlier load, which would otherwise pass for the result of
        // this one.
        table.Close();
        reportError(e, errorBox, u"Reading the report failed"_s);
        return false;
    }
    return table.Active();
}

DBGridEh *ReportForm::addReportGrid(const char *name, const QList<GridColumn> &columns, const ReportFooters &footers)
{
    DBGridEh *grid = gridOver(m_table, name, columns);
    m_footers.insert(grid, footers);
    grid->installEventFilter(this);
    // The running balance depends on the row order, so each sort has to recompute it.
    connect(grid->dataModel(), &DataGridModel::sortChanged, this, [this] { applyBalance(); });
    connect(grid->dataModel(), &DataGridModel::ticksChanged, this, [this, grid] { fillSelectionFooters(grid); });
    return grid;
}

// Removes the tick column and the ticks already set, then bars the grid from the Ctrl+A, Ctrl+D
// and Space handling in eventFilter.
void ReportForm::withoutTicks(DBGridEh *grid)
{
    QList<GridColumn> columns;
    for (const GridColumn &c : grid->gridColumns())
        if (!c.Checkbox)
            columns << c;
    grid->setGridColumns(columns);
    grid->clearSelectedRows();
    m_untickable << grid;
}

// Call it before openReport, which adds the balance columns and fills them only when m_withBalance
// is set.
void ReportForm::setRunningBalance(const RunningBalance::Fields &fields)
{
    m_balance = fields;
    m_withBalance = true;
}

void ReportForm::clearFooters(DBGridEh *grid)
{
    DataGridModel *model = grid->dataModel();
    model->clearFooterTexts();
    model->clearTickedFooterTexts();
}

void ReportForm::closeReport()
{
    for (DBGridEh *grid : std::as_const(m_grids)) {
        // The ticks go first: clearing them can fire ticksChanged, which writes selection footers
        // that clearFooters then removes.
        grid->clearSelectedRows();
        clearFooters(grid);
    }
    // Only m_table is closed here; other tables shown through addGridOver stay open.
    m_table.clearFilter();
    m_table.Close();
}

// False with no environment or when reading fails; on failure the table is closed so no earlier
// rows remain. completedRows gets the rows before the balance columns are added.
bool ReportForm::openReport(const QString &procedure, const ProcParams &params, bool errorBox)
{
    if (!m_services.env)
        return false;
    try {
        DataSet rows = completedRows(m_services.env->connection().call(procedure, params));
        m_table.load(m_withBalance ? withColumns(std::move(rows), {m_balance.amount, m_balance.side}) : rows);
    } catch (const std::exception &e) {
        m_table.Close();
        reportError(e, errorBox, u"Reading the report failed"_s);
        return false;
    }
    applyBalance();
    return m_table.Active();
}

// In the order shown: after the table opened and after every re-sort.
void ReportForm::applyBalance()
{
    // m_balancing stops a nested pass, should writing the balance make the model report a sort.
    if (!m_withBalance || m_balancing || !m_table.Active())
        return;
    m_balancing = true;
    // The current record is noted before the balance pass and set again after it, so the user's
    // place is kept; 0 means there was none.
    const int current = m_table.RecNo();
    qint64 closing = RunningBalance::apply(m_table, m_balance);
    // The running column is written either way; only the closing figure is taken from net()
    // instead of from the result of apply().
    if (m_closingFromTotals)
        closing = RunningBalance::net(m_table, m_balance);
    if (current > 0)
        m_table.setRecNo(current);
    m_balancing = false;
    fillClosingFooters(closing);
}

void ReportForm::fillClosingFooters(qint64 closing)
{
    for (DBGridEh *grid : std::as_const(m_grids)) {
        const ReportFooters &f = m_footers.value(grid);
        DataGridModel *model = grid->dataModel();
        model->setFooterTextOf(f.labelField, f.totalCaption);
        model->setFooterTextOf(f.sideField, TurnoverBalance::sideOf(closing));
        model->setFooterTextOf(f.amountField, numberText(TurnoverBalance::amountOf(closing)));
    }
}

// Row 2 under the side and amount columns; the count and sums of the
// selected rows are the grid's own.
void ReportForm::fillSelectionFooters(DBGridEh *grid)
{
    const ReportFooters &f = m_footers.value(grid);
    // A report without debit and credit columns has only the grid's own
    // count and sums of the selected rows.
    if (f.debitField.isEmpty() || f.creditField.isEmpty())
        return;
    DataGridModel *model = grid->dataModel();
    const QList<int> recNos = grid->selectedRecNos();
    // With no ticks the three texts are blanked, or the last selection's difference would stay in
    // the footer.
    if (recNos.isEmpty() || !m_table.Active()) {
        for (const QString &field : {f.labelField, f.sideField, f.amountField})
            model->setTickedFooterTextOf(field, QString());
        return;
    }
    QList<int> positions;
    positions.reserve(recNos.size());
    // Selected records count from 1 and table positions from 0, so records 2 and 5 become 1 and 4.
    for (int recNo : recNos)
        positions << recNo - 1;
    try {
        const SelectionSums sums = SelectionSums::of(m_table, positions, f.debitField, f.creditField);
        model->setTickedFooterTextOf(f.labelField, f.selectionCaption);
        model->setTickedFooterTextOf(f.sideField, sums.side());
        model->setTickedFooterTextOf(f.amountField, numberText(sums.difference()));
    } catch (const std::exception &e) {
        // showBox is false, since a box would come up at every change of the ticks while the
        // failure lasts.
        reportError(e, false, u"Summing the selected rows failed"_s);
    }
}

// Without a rights source or an environment the answer is no, and of the status values only 1
// permits the report.
bool ReportForm::mayReport(const QString &rightsColumn, int right) const
{
    if (!m_services.rights || !m_services.env)
        return false;
    return m_services.rights->PRO_GetStatusOneCol_OfTableK(int(m_services.env->details().UserID), rightsColumn, right)
           == 1;
}

// ------------------------------------------------------------------ dates

QString ReportForm::defaultStart(qint16 startDays, int kind) const
{
    // startDays below 0 gives the start of the fiscal year, 0 the latest document date of this
    // kind, and 3 the date three days before it. Without an environment the text is empty.
    if (!m_services.env)
        return QString();
    ReportDateRange::Inputs in;
    in.startOffset = startDays;
    in.latestDocumentDate = HubLookups(*m_services.env).PRO_GetMinMax_DocDate(kind, kLastDate, 0);
    in.today = m_services.env->details().Tarikh_Main;
    in.periodStart = m_services.env->details().Date4_StartThisYears;
    TForm_Pro &pro = m_services.env->pro();
    return ReportDateRange::startOf(in, [&pro](const QString &d, int days) { return pro.PRO_Date_IncDec(d, days); });
}

QString ReportForm::defaultEnd(qint16 endDays, int kind) const
{
    if (!m_services.env)
        return QString();
    ReportDateRange::Inputs in;
    in.endOffset = endDays;
    in.latestDocumentDate = HubLookups(*m_services.env).PRO_GetMinMax_DocDate(kind, kLastDate, 0);
    in.today = m_services.env->details().Tarikh_Main;
    in.periodStart = m_services.env->details().Date4_StartThisYears;
    TForm_Pro &pro = m_services.env->pro();
    return ReportDateRange::endOf(in, [&pro](const QString &d, int days) { return pro.PRO_Date_IncDec(d, days); });
}

// ------------------------------------------------------------------ export

QString ReportForm::exportGrid(DBGridEh *grid, const QString &sheet, const QString &heading, const QString &details)
{
    const MemoryTable *rows = grid->table();   // the report table or another the form holds
    // Nothing to export gives an empty string, as does an export that ends in a GridExportError.
    if (!rows || !rows->Active() || rows->IsEmpty() || !m_services.env)
        return {};
    const TAppDetail &app = m_services.env->details();
    const GridExportContext context{m_services.env->sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main,
                                    app.Folder4Export};
    GridExporter exporter(context, this);
    if (m_services.exportChooser)
        exporter.setFileChooser(m_services.exportChooser);
    QList<GridColumn> columns;
    for (const GridColumn &c : grid->gridColumns())
        if (!c.Checkbox)
            columns << c;
    try {
        return exporter.exportFormattedXlsx(*grid->dataModel(), columns, sheet, heading, details, true);
    } catch (const GridExportError &e) {
        reportError(e, true, u"Exporting the report failed"_s);
    }
    return {};
}

void ReportForm::reportError(const std::exception &error, bool showBox, const QString &english) const
{
    if (m_services.env)
        m_services.env->reportError(&error, showBox, english, objectName());
}

// ------------------------------------------------------------------ buttons

QWidget *ReportForm::buttonPanel(const QList<Button> &buttons)
{
    auto *panel = new QWidget(this);
    auto *row = new QHBoxLayout(panel);
    for (const Button &b : buttons) {
        auto *button = new QPushButton(b.caption, panel);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, b.run);
        row->addWidget(button);
    }
    row->addStretch(1);
    return panel;
}

// ------------------------------------------------------------------ pickers

void ReportForm::showAccountPicker(const HeaderLookupTarget &target, quint16 subAccounts, int key,
                                   const QString &keyText, quint16 listProcedure, bool multiple, int periodSelector)
{
    // Opens the lookup the way ReportAccountLookup does, but the list procedure and the period are
    // the caller's and target.kindCode is passed along. Nothing opens without accounts, an
    // environment or a context.
    if (!m_services.accounts || !m_services.env)
        return;
    std::unique_ptr<DocumentEngineContext> ctx =
        m_services.context ? m_services.context() : HubDocumentContext::make(*m_services.env);
    if (!ctx)
        return;
    ctx->accounts = m_services.accounts;
    if (!ctx->rights)
        ctx->rights = m_services.rights;
    HeaderAccountLookup::CustomList custom;
    custom.ID4SP_4InCustome = listProcedure;
    custom.IDInputIn_4Custome = target.kindCode;
    custom.YearsIDIn_4Custome = periodSelector;
    custom.TS4MultiSelected_In = multiple ? HeaderAccountLookup::kMultipleChoice : 0;
    HeaderAccountLookup(*ctx).PRO_ShowAcc(this, target, subAccounts, key, custom, keyText);
}

// Gives 0 without rows or when the report lacks the field, so a caller can test for a usable id by
// its being above 0.
qint64 ReportForm::rowWhole(const QString &field) const
{
    if (!hasRows() || !m_table.hasField(field))
        return 0;
    return MemoryTable::wholeNumberOf(m_table.value(field));
}

void ReportForm::selectAllRows()
{
    for (DBGridEh *grid : std::as_const(m_grids))
        grid->selectAllRows();
}

void ReportForm::deselectAllRows()
{
    for (DBGridEh *grid : std::as_const(m_grids))
        grid->clearSelectedRows();
}

// ------------------------------------------------------------------ keys

void ReportForm::addKey(int key, Qt::KeyboardModifiers modifiers, std::function<void()> run)
{
    // keyPressEvent strips modifiers other than Shift, Ctrl and Alt before comparing, so a key
    // registered with another one never matches. The first match wins: a second entry for the same
    // key and modifiers never runs.
    m_keys.append({key, modifiers, std::move(run)});
}

bool ReportForm::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *grid = qobject_cast<DBGridEh *>(watched);
        // selectionKey runs before the grid sees the key, and returning true keeps the key from
        // it, so Space or Ctrl+A is not handled a second time.
        if (grid && m_grids.contains(grid) && !m_untickable.contains(grid)
            && selectionKey(grid, static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool ReportForm::selectionKey(DBGridEh *grid, const QKeyEvent *key)
{
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_A) {
        grid->selectAllRows();
        return true;
    }
    if (mods == Qt::ControlModifier && key->key() == Qt::Key_D) {
        grid->clearSelectedRows();
        return true;
    }
    // The row is -1 when no cell is current, and Space then passes on to the grid.
    const int row = grid->currentIndex().row();
    if (mods == Qt::NoModifier && key->key() == Qt::Key_Space && row >= 0) {
        DataGridModel *model = grid->dataModel();
        model->setTicked(row, !model->isTicked(row));
        return true;
    }
    return false;
}

void ReportForm::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers mods =
        event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    for (const Key &k : std::as_const(m_keys)) {
        if (k.key == event->key() && k.modifiers == mods) {
            k.run();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

// ------------------------------------------------------------------ show and close

void ReportForm::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Set-up runs once: showing the form again, or restoring it from minimised, must not run
    // prepare() or overwrite the layout in use.
    if (m_setUp || event->spontaneous())
        return;
    m_setUp = true;
    TS4_CanView = 22;
    // Restoring sizes can raise resizeEvent; while this is not 11 applyResizeRule does nothing, so
    // the least size is applied only after the layouts are back.
    TS4_CanReSize = 22;
    Panel_Hidden->hide();
    prepare();
    if (m_services.env) {
        const FormSettings settings(*m_services.env, quint32(m_design.formNUpMenu), m_design.layoutTopic);
        settings.restore(this, nullptr);
        for (DBGridEh *grid : std::as_const(m_grids))
            settings.restore(this, grid);
    }
    TS4_CanView = 11;
    TS4_CanReSize = 11;
    applyResizeRule();
}

void ReportForm::closeEvent(QCloseEvent *event)
{
    // A form that was never set up has no restored layout, and saving it would replace the stored
    // one.
    if (m_setUp) {
        finish();
        if (m_services.env) {
            const FormSettings settings(*m_services.env, quint32(m_design.formNUpMenu), m_design.layoutTopic);
            settings.save(this, nullptr);
            for (DBGridEh *grid : std::as_const(m_grids))
                settings.save(this, grid);
        }
    }
    closeReport();
    QWidget::closeEvent(event);
}

void ReportForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyResizeRule();
}

// At least the designed least size, never more than the screen offers.
void ReportForm::applyResizeRule()
{
    if (TS4_CanReSize != 11 || m_design.least.isEmpty())
        return;
    const QSize area = screen() ? screen()->availableSize() : m_design.least;
    // boundedTo takes the smaller of each side: a least size of 1200x700 on a 1024x768 area gives
    // 1024x700, so the window can still fit the screen.
    setMinimumSize(m_design.least.boundedTo(area));
}
