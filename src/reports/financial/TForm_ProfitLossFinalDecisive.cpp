/*
 * Fetches the statement of a date, document-number and id range into the form's report table and
 * shows it as a two-column grid. The ranges panel supplies the query's bounds, and printing,
 * export and the turnover request work on the rows that came back, so they do nothing before a
 * fetch has brought some. Buttons, menu entries and keys end in the same few methods. Each fetch
 * closes the old report before it opens a new one.
 */
#include "reports/financial/TForm_ProfitLossFinalDecisive.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/GridRowDelegate.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/common/ReportCommands.h"
#include "reports/common/ReportDateBoxes.h"
#include "reports/common/ReportRangeBox.h"
#include "reports/common/ReportRangesPanel.h"
#include "reports/financial/ProfitLossRowStyle.h"
#include "shared/TAppDetail.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Goes out as @TS4_OpenedDoc on each fetch; the form has no control that changes it.
constexpr int kWithoutClosing = 2;
const QSize kDesigned(875, 600);
const QSize kLeast(875, 550);

QList<GridColumn> statementColumns()
{
    return {readOnlyColumn(u"WorkName"_s, u"نام حساب"_s, 420),
            readOnlyColumn(u"FeeAllPeriod"_s, u"مبلغ دوره"_s, 180, u"###,"_s)};
}

// The style comes from the row's RowColorID, which has no column of its own, so the query result
// must carry it. The field argument is ignored and both cells of a line look alike.
GridRowLook styledLine(const MemoryTable &table, int pos, const QString &)
{
    return ProfitLossRowStyle::of(GridRowDelegate::number(table, pos, u"RowColorID"_s));
}

} // namespace

// The base class is initialised before the members, so services.report is read before services is
// moved into m_statement.
TForm_ProfitLossFinalDecisive::TForm_ProfitLossFinalDecisive(StatementServices services, QWidget *parent)
    : ReportForm(services.report, Design{kFormNUpMenu, kLayoutTopic, kDesigned, kLeast}, parent),
      m_statement(std::move(services))
{
    setObjectName(u"Form_ProfitLossFinalDecisive"_s);
    setWindowTitle(u"سود /زیان دوره"_s);
    buildUi();
}

TForm_ProfitLossFinalDecisive::~TForm_ProfitLossFinalDecisive() = default;

// Panel1 gets its place in the layout here, but prepare() hides it.
void TForm_ProfitLossFinalDecisive::buildUi()
{
    Panel_Work = new QWidget(this);
    Panel_Work->setObjectName(u"Panel_Work"_s);
    auto *row = new QHBoxLayout(Panel_Work);
    m_ranges = new ReportRangesPanel(Panel_Work);
    row->addWidget(m_ranges);
    row->addWidget(ReportCommands::buttonRow(Panel_Work, {{"Bit_F5", u"نمايش F5"_s, [this] { Bit_F5Click(); }},
                                                          {"Bit_F11", u"چاپ F11"_s, [this] { print(false); }},
                                                          {"Bit_DesignPrint", u"طراحی چاپ"_s, [this] { print(true); }},
                                                          {"Bit_Close", u"بستن Esc"_s, [this] { close(); }}}),
                   1);
    reportLayout()->addWidget(Panel_Work);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    reportLayout()->addWidget(Panel1);
    DBGridEh_View = addReportGrid("DBGridEh_View", statementColumns());
    DBGridEh_View->setFooterVisible(false);
    DBGridEh_View->setColumnHidden(0, true);   // no selection here
    DBGridEh_View->setFont(QFont(ProfitLossRowStyle::family(), DBGridEh_View->font().pointSize()));
    // setItemDelegate() does not take ownership; the grid as parent is what deletes the delegate.
    DBGridEh_View->setItemDelegate(new GridRowDelegate(&styledLine, DBGridEh_View));
    reportLayout()->addWidget(DBGridEh_View, 1);
    PopupMenu_View = ReportCommands::menu(this, "PopupMenu_View",
                                          {{"N_ShowAll", u"نمایش همه F5"_s, [this] { Bit_F5Click(); }},
                                           {"N_Print", u"چاپ F11"_s, [this] { print(false); }},
                                           {"N_ReportAcc", u"گزارش این حساب Ctrl+F5"_s, [this] { openTurnover(); }},
                                           {"N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportGrid(); }}});
    ReportCommands::popUpOn(DBGridEh_View, PopupMenu_View);
    addKey(Qt::Key_F5, Qt::NoModifier, [this] { Bit_F5Click(); });
    addKey(Qt::Key_F11, Qt::NoModifier, [this] { print(false); });
    addKey(Qt::Key_Escape, Qt::NoModifier, [this] { close(); });
}

// Dates from the start of the period to today, no range; no query.
void TForm_ProfitLossFinalDecisive::prepare()
{
    Panel1->hide();
    closeReport();
    // Without an environment the ranges keep what they held.
    if (env())
        m_ranges->reset(env()->details().Date4_StartThisYears, env()->details().Tarikh_Main);
}

void TForm_ProfitLossFinalDecisive::Bit_F5Click()
{
    // Closing comes before the checks, so a refused fetch does not leave rows of an earlier range
    // beside the new bounds.
    closeReport();
    if (TS4_CanView != 11 || !env())
        return;
    const ReportDateBoxes &dates = m_ranges->dates();
    // Both LastMonth bounds are sent empty; the other bounds are read from the panel at this
    // moment, so a changed range counts from the next fetch on.
    openReport(u"AV_ProfitLossFinalDecisive"_s,
               {{u"@StartDate"_s, dates.from()},
                {u"@EndDate"_s, dates.to()},
                {u"@YearsID_In"_s, qint64(env()->details().YearsID)},
                {u"@StartIDDoc"_s, m_ranges->ids().first()},
                {u"@EndIDDoc"_s, m_ranges->ids().second()},
                {u"@StartNumDoc"_s, m_ranges->numbers().first()},
                {u"@EndNumDoc"_s, m_ranges->numbers().second()},
                {u"@StartLastMonth"_s, QString()},
                {u"@EndLastMonth"_s, QString()},
                {u"@TS4_OpenedDoc"_s, kWithoutClosing}},
               false);
}

void TForm_ProfitLossFinalDecisive::openTurnover()
{
    if (!hasRows() || !services().route)
        return;
    // A line whose IDAcc is 0 stops here; one with 57 goes on as IDObject_4Work 57. The chosen
    // ranges are not put in the request.
    const qint64 id = MemoryTable::wholeNumberOf(reportTable().value(u"IDAcc"_s));
    if (id < 1)
        return;
    FormRequest request;
    request.SenderObj = this;
    request.ID_Form4Show = kTurnover;
    request.FormCaption = u"گزارش حساب"_s;
    request.IDObject_4Work = int(id);
    services().route(request);
}

// Labels for date, number and id, then the word between two bounds.
QString TForm_ProfitLossFinalDecisive::detailsText() const
{
    return m_ranges->describe({u"تاریخ: "_s, u" شماره: "_s, u" شناسه: "_s, u" تا "_s});
}

// Does nothing without rows or when no print service was supplied; design is handed on unchanged.
void TForm_ProfitLossFinalDecisive::print(bool design)
{
    if (hasRows() && m_statement.printFinalProfitLoss)
        m_statement.printFinalProfitLoss(reportTable(), detailsText(), design);
}

QString TForm_ProfitLossFinalDecisive::exportGrid()
{
    if (!hasRows())
        return QString();
    // The method of the same name in this class hides the base's, so the qualified call is needed
    // to reach it. The labels differ from detailsText() only in spacing.
    return ReportForm::exportGrid(DBGridEh_View, u"ProfitLossFinalDecisive_"_s, QString(),
                                  m_ranges->describe({u"تاریخ : "_s, u" شماره : "_s, u" شناسه : "_s, u"  تا  "_s}));
}
