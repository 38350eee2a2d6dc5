/*
 * Runs the shared body of a cheque summary by account: the derived form supplies the design,
 * columns, buttons and texts, and this code opens the data set, loads its lines into a memory
 * table and shows them in a grid. buildGrid must run before buildAccountTools, whose menu belongs
 * to the grid, and addMenuItem needs that menu. Grid, ticked total, print and line commands read
 * the same table, so ticks and total are cleared whenever it is closed. Print, export and column
 * search do nothing while no line is loaded.
 */
#include "treasury/cheques/GroupChequeReportForm.h"

#include "hub/HubEnvironment.h"
#include "hub/accounts/AccountHub.h"
#include "hub/catalogue/DataSetCatalogue.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/lookups/HubLookups.h"
#include "hub/settings/FormSettings.h"
#include "platform/data/DataSet.h"
#include "platform/files/GridExportError.h"
#include "platform/widgets/ColumnSearchBox.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/MsgDlgTypes.h"
#include "shared/TAppDetail.h"
#include "shared/TDetails4Sql.h"
#include "shared/TForm_Pro.h"
#include "shared/TextNumberProcedures.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace {
// The amount field, used both to find the column to sum in the table and to place the result in
// the ticked footer.
const QString kSumFee = u"SumFee"_s;
} // namespace

GroupChequeReportForm::GroupChequeReportForm(AccountHub &hub, HubRecords &records, HubPickers *pickers, Design design,
                                             QWidget *parent)
    : QWidget(parent), m_hub(hub), m_records(records), m_pickers(pickers),
      m_prompts(ServicePrompts::of(hub.environment().pro())), m_design(std::move(design))
{
    // The design has been moved into m_design, so the parameter of the same content must not be
    // read here. The grid pointer stays null until buildGrid.
    setWindowTitle(m_design.caption);
    setLayoutDirection(Qt::RightToLeft);
    // Runs only when ensureContext first needs a context, so a maker set before that replaces it
    // at no cost.
    m_contextMaker = [this] { return HubDocumentContext::make(m_hub.environment()); };
}

GroupChequeReportForm::~GroupChequeReportForm() = default;

// ------------------------------------------------------------------ build

GridColumn GroupChequeReportForm::column(const char *field, const QString &title, int width, GridColumn::Footer footer,
                                         bool amount)
{
    GridColumn c = GridColumn::of(field, title, width, true);
    c.FooterKind = footer;
    if (amount)
        c.DisplayFormat = u"###,"_s;
    return c;
}

GridColumn GroupChequeReportForm::tickColumn()
{
    // Bound to IdAcc but drawn as a check box. Export and search recognise this column by
    // Checkbox, not by its field.
    GridColumn tick = column("IdAcc", QString(), 24);
    tick.Checkbox = true;
    return tick;
}

void GroupChequeReportForm::buildGrid(const QList<GridColumn> &columns)
{
    DBGrid_View = new DBGridEh(this);
    DBGrid_View->setObjectName(u"DBGrid_View"_s);
    DBGrid_View->setTable(&m_table);
    DBGrid_View->setFooterVisible(true);
    DBGrid_View->setFilterRowVisible(true);
    DBGrid_View->setSearchPanelVisible(true);
    DBGrid_View->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid_View->setGridColumns(columns);
    // The filter lets eventFilter take the account commands' Ctrl keys before the grid handles
    // them.
    DBGrid_View->installEventFilter(this);
    connect(DBGrid_View->dataModel(), &DataGridModel::ticksChanged, this, &GroupChequeReportForm::fillTickedTotal);
}

void GroupChequeReportForm::buildAccountTools(const ChequeAccountTools::Controls &controls)
{
    // The tools receive a function instead of a context, so none has to exist yet when the form is
    // built; null tells them it could not be made.
    m_account = new ChequeAccountTools(m_hub, m_records, m_pickers,
                                       [this] { return ensureContext() ? m_ctx.get() : nullptr; }, controls, this);
    PopupMenu_Grid = m_account->menuWith(
        DBGrid_View,
        [this](ChequeAccountTools::Action action) {
            // lineAccount can still be 0 here, when there is no current line, and that 0 is passed
            // on to actOn.
            if (accountCell())
                m_account->actOn(action, lineAccount());
        },
        {u"PopupMenu_Grid"_s, u"N_Grid_EditAcc"_s, u"N_Grid_CreateAcc"_s, u"N_Grid_ReportAcc"_s});
}

QAction *GroupChequeReportForm::addMenuItem(const char *name, const QString &text, std::function<void()> run)
{
    QAction *a = PopupMenu_Grid->addAction(text);
    a->setObjectName(QString::fromLatin1(name));
    // An empty function leaves the item without a handler; the caller can still work with the
    // returned action.
    if (run)
        connect(a, &QAction::triggered, this, std::move(run));
    return a;
}

void GroupChequeReportForm::setKeyButtons(QPushButton *view, QPushButton *print, QPushButton *exit)
{
    m_viewButton = view;
    m_printButton = print;
    m_exitButton = exit;
}

// ------------------------------------------------------------------ lines

bool GroupChequeReportForm::ensureDataSet()
{
    // Created once and reused for later queries; a null result is tried again at the next call.
    if (!DataSP4_WorkThisForm)
        DataSP4_WorkThisForm = DataSetCatalogue(m_hub.environment()).create(this, m_design.formCode);
    return DataSP4_WorkThisForm != nullptr;
}

void GroupChequeReportForm::closeLines()
{
    // Ticks are kept as record numbers, which would point at other lines after the next load, so
    // they go before the table is closed.
    clearTickedTotal();
    DBGrid_View->dataModel()->clearTicks();
    m_table.Close();
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
}

void GroupChequeReportForm::openLines(const std::function<void(ProcParams &)> &fill)
{
    if (!ensureDataSet())
        return;
    fill(DataSP4_WorkThisForm->Parameters());
    try {
        DataSP4_WorkThisForm->Open();
        m_table.load(*DataSP4_WorkThisForm);
    } catch (const std::exception &e) {
        // A failure in Open or in load ends here, so the data set is closed in both cases, even
        // when no reporter is set.
        DataSP4_WorkThisForm->Close();
        if (m_prompts.reportError)
            m_prompts.reportError(&e, true, m_design.english, u"Bit_ViewClick"_s);
    }
}

std::pair<QString, QString> GroupChequeReportForm::defaultRange() const
{
    HubEnvironment &env = m_hub.environment();
    // Offsets count back from the latest cheque date, and 0 or less means no offset. With 30 and 0
    // the range runs from the latest date moved by -30 to the latest date itself; with 0 and 0 it
    // starts at Date4_StartThisYears.
    const auto [startDays, endDays] = m_reportDays ? m_reportDays() : std::pair<qint16, qint16>{0, 0};
    const QString latest = HubLookups(env).PRO_GetMinMax_DocDate(0, 2, 0);
    TForm_Pro &pro = env.pro();
    return {startDays <= 0 ? env.details().Date4_StartThisYears : pro.PRO_Date_IncDec(latest, -startDays),
            endDays <= 0 ? latest : pro.PRO_Date_IncDec(latest, -endDays)};
}

void GroupChequeReportForm::restoreSettings()
{
    // Uses the same codes as the save in closeEvent; change both together or the stored settings
    // are no longer found.
    FormSettings(m_hub.environment(), m_design.formCode, m_design.formCode).restore(this, DBGrid_View);
}

bool GroupChequeReportForm::ensureContext()
{
    // A context that was made is kept in m_ctx and reused; a maker that returned null is asked
    // again.
    if (!m_ctx && m_contextMaker)
        m_ctx = m_contextMaker();
    return bool(m_ctx);
}

bool GroupChequeReportForm::hasLines() const
{
    return m_table.Active() && !m_table.IsEmpty();
}

void GroupChequeReportForm::tell(const QString &text)
{
    if (m_prompts.message)
        m_prompts.message(text, u"خطا"_s, u"بازگشت"_s, mtError);
}

bool GroupChequeReportForm::accountCell() const
{
    if (m_design.accountFields.isEmpty())
        return true;
    return m_design.accountFields.contains(DBGrid_View->currentFieldName(), Qt::CaseInsensitive);
}

quint32 GroupChequeReportForm::lineAccount() const
{
    if (!hasLines() || m_table.RecNo() < 1 || !accountCell())
        return 0;
    // A negative id is raised to 0 before the cast, since -1 would otherwise become 4294967295 as
    // an unsigned number.
    return quint32(qMax<qint64>(0, MemoryTable::wholeNumberOf(m_table.value(u"IdAcc"_s))));
}

// ------------------------------------------------------------------ total

void GroupChequeReportForm::clearTickedTotal()
{
    DataGridModel *model = DBGrid_View->dataModel();
    model->clearTickedFooterTexts();
    model->setFooterTextOf(m_design.nameField, u"جمع"_s);
    model->setTickedFooterTextOf(m_design.nameField, u"جمع انتخاب ها"_s);
    // Only the amount is totalled over the ticked lines, and only while
    // lines are ticked.
    model->setTickedFooterTextOf(u"RecCount"_s, QString());
    model->setTickedFooterTextOf(kSumFee, QString());
    DBGrid_View->viewport()->update();
}

void GroupChequeReportForm::fillTickedTotal()
{
    // Clearing first means that the early returns below leave no total of an earlier selection in
    // the footer.
    clearTickedTotal();
    QVector<int> positions;
    for (int recNo : DBGrid_View->dataModel()->tickedRecNos())
        positions << recNo - 1;
    const int field = m_table.fieldIndex(kSumFee);
    if (positions.isEmpty() || field < 0 || !hasLines())
        return;
    const std::optional<qint64> total = m_table.sumWhole(field, &positions);
    if (!total)
        return;
    DBGrid_View->dataModel()->setTickedFooterTextOf(kSumFee,
                                                     TextNumberProcedures::PRO_Bakhsh_Text(QString::number(*total)));
    DBGrid_View->viewport()->update();
}

// ------------------------------------------------------------------ tools

void GroupChequeReportForm::printReport(bool design)
{
    if (!hasLines() || !m_print)
        return;
    m_print(m_table, printTitle(), printRange(), design);
}

QString GroupChequeReportForm::N_ExportEhGrid2ExcelClick()
{
    if (!hasLines())
        return {};
    HubEnvironment &env = m_hub.environment();
    const TAppDetail &app = env.details();
    GridExporter exporter({env.sqlDetails().IDUnit_Co, app.NameComany, app.Tarikh_Main, app.Folder4Export}, this);
    if (m_exportChooser)
        exporter.setFileChooser(m_exportChooser);
    if (m_exportNotice)
        exporter.setWrittenNotice(m_exportNotice);
    // The sheet reads each column from the model column at the same place:
    // the tick column stays in the list, unexported.
    QList<GridColumn> columns = DBGrid_View->dataModel()->columns();
    // The list is a copy, so hiding the tick column here does not hide it on the screen.
    for (GridColumn &c : columns)
        if (c.Checkbox)
            c.Visible = false;
    const ReceivedChequeReportTexts::Export names = exportNames();
    try {
        return exporter.exportFormattedXlsx(*DBGrid_View->dataModel(), columns, names.sheetName,
                                            windowTitle() + u" -"_s + names.statusText, names.rangeLine, true);
    } catch (const GridExportError &e) {
        env.reportError(&e, true, u"Exporting the cheques by account failed"_s, objectName());
    }
    return {};
}

void GroupChequeReportForm::columnSearch()
{
    if (!hasLines())
        return;
    const DataGridModel &model = *DBGrid_View->dataModel();
    int c = DBGrid_View->columnOf(DBGrid_View->currentFieldName());
    // Without a current column, or on the tick column, the search falls back to the name column,
    // so nameField has to be one of the grid's columns.
    if (c < 0 || model.column(c).Checkbox)
        c = model.columnOf(m_design.nameField);
    ColumnSearchBox::search(DBGrid_View->dataModel(), m_table.RecordCount(), model.column(c).FieldName,
                            model.column(c).Title, this);
}

// ------------------------------------------------------------------ events

void GroupChequeReportForm::closeEvent(QCloseEvent *event)
{
    // Closing leaves the data set and grid objects in place; only their lines, ticks and total go.
    DBGrid_View->dataModel()->clearTicks();
    clearTickedTotal();
    FormSettings(m_hub.environment(), m_design.formCode, m_design.formCode).save(this, DBGrid_View);
    if (DataSP4_WorkThisForm)
        DataSP4_WorkThisForm->Close();
    m_table.Close();
    QWidget::closeEvent(event);
}

bool GroupChequeReportForm::eventFilter(QObject *watched, QEvent *event)
{
    // m_account is null until buildAccountTools has run; before that the keys pass through
    // untouched.
    if (watched == DBGrid_View && event->type() == QEvent::KeyPress && m_account) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (const std::optional<ChequeAccountTools::Action> action = ChequeAccountTools::ctrlAction(*key)) {
            if (accountCell())
                m_account->actOn(*action, lineAccount());
            // A recognised command key is swallowed even outside the account columns, so the grid
            // does not act on it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GroupChequeReportForm::keyPressEvent(QKeyEvent *event)
{
    // Qt adds KeypadModifier to keys of the numeric pad, so it must not count as a held modifier.
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            // The keys click the buttons instead of calling their handlers, so a disabled button
            // also blocks its key. The key is consumed even when no button was set.
            if (m_exitButton)
                m_exitButton->click();
            return;
        case Qt::Key_F4: columnSearch(); return;
        case Qt::Key_F5:
            if (m_viewButton)
                m_viewButton->click();
            return;
        case Qt::Key_F11:
            if (m_printButton)
                m_printButton->click();
            return;
        default: break;
        }
    }
    QWidget::keyPressEvent(event);
}
