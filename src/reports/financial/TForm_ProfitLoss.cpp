/*
 * Shows the profit and loss statement of the period and, over it, a list of the accounts behind
 * one of its lines. Bit_F5Click fills the report table under the statement grid; showAccounts
 * reads the current line's UnitID, fills the second table, m_accounts, and raises its grid.
 * Editing and turnover work on the current row of that list, not on the statement. The list hides
 * when it loses the focus, on Escape and before a new query, but hiding it leaves m_accounts open
 * until the next list or finish.
 */
#include "reports/financial/TForm_ProfitLoss.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportControls.h"
#include "reports/financial/ProfitLossRowStyle.h"
#include "shared/TAppDetail.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kNoLayout = 0;
const QSize kDesigned(705, 600);
const QSize kLeast(705, 550);
const QPoint kListPlace(5, 220);

QList<GridColumn> statementColumns()
{
    return {readOnlyColumn(u"WorkDoStr"_s, u"تاثیر"_s, 80), readOnlyColumn(u"WorkName"_s, u"نام عملیات"_s, 300),
            readOnlyColumn(u"WorkFee"_s, u"مبلغ"_s, 160, u"###,"_s)};
}

// The operation's name goes into each title ahead of the | sign, so the three columns share one
// heading. For an operation named Sales each title holds the fixed phrase, then Sales, then the
// column's own part. The index column's footer counts the rows.
QList<GridColumn> accountColumns(const QString &operation)
{
    const QString group = u"حساب های تاثیر گذار در عملیات  "_s + operation;
    GridColumn index = readOnlyColumn(u"shakhes"_s, group + u"|شاخص"_s, 80);
    index.FooterKind = GridColumn::Footer::Count;
    return {index, readOnlyColumn(u"nameacc"_s, group + u"|نام"_s, 260), readOnlyColumn(u"CodeAcc"_s, group + u"|کد"_s, 120)};
}

GridRowLook operationLine(const MemoryTable &table, int pos, const QString &)
{
    return ProfitLossRowStyle::ofOperation(GridRowDelegate::number(table, pos, u"WorkDo"_s));
}

} // namespace

TForm_ProfitLoss::TForm_ProfitLoss(StatementServices services, QWidget *parent)
    : ReportForm(services.report, Design{kFormNUpMenu, kNoLayout, kDesigned, kLeast}, parent),
      m_statement(std::move(services))
{
    setObjectName(u"Form_ProfitLoss"_s);
    setWindowTitle(u"سود و زیان دوره"_s);
    buildUi();
}

TForm_ProfitLoss::~TForm_ProfitLoss() = default;

void TForm_ProfitLoss::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    MaskEdit01 = ReportControls::namedEdit("MaskEdit01", Panel_Work);
    // The start date stays as prepare sets it; only the end date can be typed.
    MaskEdit01->setReadOnly(true);
    MaskEdit02 = ReportControls::namedEdit("MaskEdit02", Panel_Work);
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
    DBGridEh_4Work = addReportGrid("DBGridEh_4Work", statementColumns());
    DBGridEh_4Work->setFooterVisible(false);
    DBGridEh_4Work->setColumnHidden(0, true);
    DBGridEh_4Work->setItemDelegate(new GridRowDelegate(&operationLine, DBGridEh_4Work));
    reportLayout()->addWidget(DBGridEh_4Work, 1);
    connect(DBGridEh_4Work, &QAbstractItemView::doubleClicked, this, [this] { showAccounts(); });
    ReportCommands::popUpOn(
        DBGridEh_4Work,
        ReportCommands::menu(this, "PopupMenu_4Work",
                             {{"N_AccSubWork", u"حساب های تاثیر گذار در این عملیات"_s, [this] { showAccounts(); }},
                              {"N_ExportGrid", u"خروجی جدول به اکسل"_s, [this] { exportStatement(); }}}));

    // This grid is not added to the layout here: it floats over the statement, and showAccounts
    // gives it its place, size and heading. The event filter is what hides it on loss of focus.
    DBGridEh_Acc = addGridOver(m_accounts, "DBGridEh_Acc", accountColumns(QString()));
    DBGridEh_Acc->setColumnHidden(0, true);
    DBGridEh_Acc->hide();
    DBGridEh_Acc->installEventFilter(this);
    connect(DBGridEh_Acc, &QAbstractItemView::doubleClicked, this, [this] { openTurnover(); });
    ReportCommands::popUpOn(
        DBGridEh_Acc, ReportCommands::menu(this, "PopupMenu_Acc",
                                           {{"N_EditAcc", u"ويرايش حساب Ctrl+F2"_s, [this] { editAccount(false); }},
                                            {"N_NewAcc", u"ساخت حساب Ctrl+Insert"_s, [this] { editAccount(true); }},
                                            {"N_ReportAcc", u"گردش اين حساب Ctrl+F5"_s, [this] { openTurnover(); }},
                                            {"N_ExportGrid", u"خروجی جدول به اکسل"_s, [this] { exportAccounts(); }}}));
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { escape(); });
    addKey(Qt::Key_Escape, Qt::ControlModifier, [this] { close(); });
}

// From the start of the period to today; no query.
void TForm_ProfitLoss::prepare()
{
    hideAccounts();
    // Without an environment both dates stay as they are, and Bit_F5Click refuses to query.
    if (env()) {
        MaskEdit01->setText(env()->details().Date4_StartThisYears);
        MaskEdit02->setText(env()->details().Tarikh_Main);
    }
}

void TForm_ProfitLoss::finish()
{
    closeReport();
    m_accounts.Close();
}

void TForm_ProfitLoss::Bit_F5Click()
{
    // The list belongs to a line of the old result, so both go together, even when no new query is
    // allowed.
    hideAccounts();
    closeReport();
    if (TS4_CanView != 11 || !env())
        return;
    openReport(u"AV_ProfitLossFinal"_s,
               {{u"@StartDate"_s, MaskEdit01->text()},
                {u"@EndDate"_s, MaskEdit02->text()},
                {u"@YearsID_In"_s, qint64(env()->details().YearsID)}},
               false);
}

// ------------------------------------------------------------------ the accounts of an operation

bool TForm_ProfitLoss::showAccounts()
{
    if (!hasRows(reportTable()))
        return false;
    const qint64 unit = MemoryTable::wholeNumberOf(reportTable().value(u"UnitID"_s));
    const QString operation = reportTable().value(u"WorkName"_s).toString();
    m_accounts.Close();
    // A result without Id_Acc is treated like a failed query, because accountId reads that field
    // for the actions on the list.
    if (!openTable(m_accounts, u"AV_ProfitLossAccounts"_s, {{u"@UnitID_In"_s, unit}}, false)
        || !m_accounts.hasField(u"Id_Acc"_s))
        return false;   // no list for this operation
    // The first column already in the grid is kept and hidden again, while the account columns are
    // rebuilt to carry the new operation's name. Keeping more than that one would repeat the old
    // columns.
    DBGridEh_Acc->setGridColumns(DBGridEh_Acc->gridColumns().mid(0, 1) + accountColumns(operation));
    DBGridEh_Acc->setColumnHidden(0, true);
    DBGridEh_Acc->move(kListPlace);
    // Leaves room at the sides and below, with a floor for small windows. At 705 by 600 the list
    // gets 705 - 10 - 20 = 675 by 600 - 220 - 40 = 340; at the least height of 550 it is 290 high.
    DBGridEh_Acc->resize(qMax(300, width() - 2 * kListPlace.x() - 20), qMax(200, height() - kListPlace.y() - 40));
    DBGridEh_Acc->show();
    DBGridEh_Acc->raise();
    DBGridEh_Acc->setFocus();
    return true;
}

void TForm_ProfitLoss::hideAccounts()
{
    DBGridEh_Acc->hide();
}

bool TForm_ProfitLoss::accountsShown() const
{
    return DBGridEh_Acc->isVisible();
}

// Escape works in two steps: the first hides the list and returns the focus to the statement, the
// next closes the window. Ctrl+Escape closes at once.
void TForm_ProfitLoss::escape()
{
    if (!accountsShown()) {
        close();
        return;
    }
    hideAccounts();
    DBGridEh_4Work->setFocus();
}

// The list goes as soon as it loses the focus, but not to its own menu.
bool TForm_ProfitLoss::eventFilter(QObject *watched, QEvent *event)
{
    // Opening a context menu also sends FocusOut, with PopupFocusReason; hiding then would take
    // the list away from under its menu. The event still goes on to the base, as this step only
    // watches.
    if (watched == DBGridEh_Acc && event->type() == QEvent::FocusOut
        && static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
        hideAccounts();
    return ReportForm::eventFilter(watched, event);
}

// Returns 0 when the list is empty or has no current record; callers test for that.
qint64 TForm_ProfitLoss::accountId() const
{
    if (!hasRows(m_accounts) || m_accounts.RecNo() < 1)
        return 0;
    return MemoryTable::wholeNumberOf(m_accounts.value(u"Id_Acc"_s));
}

// Creating works without a current row: the callback then gets 0, otherwise the current account's
// id. Editing needs a row and does nothing without one.
void TForm_ProfitLoss::editAccount(bool create)
{
    if (!m_statement.editAccount)
        return;
    const qint64 id = accountId();
    if (create)
        m_statement.editAccount(true, id > 0 ? quint32(id) : 0);
    else if (id > 0)
        m_statement.editAccount(false, quint32(id));
}

void TForm_ProfitLoss::openTurnover()
{
    const qint64 id = accountId();
    if (id < 1 || !services().route)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(id);
    request.StartDate_4Work = MaskEdit01->text();
    request.EndDate_4Work = MaskEdit02->text();
    services().route(request);
}

// ------------------------------------------------------------------ print and export

void TForm_ProfitLoss::print(bool design)
{
    if (hasRows(reportTable()) && m_statement.printProfitLoss)
        m_statement.printProfitLoss(reportTable(), MaskEdit02->text(), design);
}

QString TForm_ProfitLoss::rangeText() const
{
    return u"از تاریخ : "_s + MaskEdit01->text() + u"  تا  "_s + MaskEdit02->text();
}

QString TForm_ProfitLoss::exportStatement()
{
    return hasRows(reportTable()) ? exportGrid(DBGridEh_4Work, u"ProfitLoss_Final_"_s, QString(), rangeText())
                                  : QString();
}

// Both tables must have rows: Bit_F5Click closes the statement but leaves m_accounts open, so
// without the first test a list from an earlier result could still be exported.
QString TForm_ProfitLoss::exportAccounts()
{
    return hasRows(reportTable()) && hasRows(m_accounts)
               ? exportGrid(DBGridEh_Acc, u"AccSubWork4ProfitLoss_"_s, QString(), rangeText())
               : QString();
}
