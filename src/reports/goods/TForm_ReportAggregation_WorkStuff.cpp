/*
 * Configures TradeReportForm for the aggregated purchase and sale report. The constructor passes
 * the fixed settings from design() to the base, builds the grid from columns() and adds the grid
 * menu. The overrides then supply what depends on the current filters: the procedure's parameters,
 * the print title and the export texts.
 */
#include "reports/goods/TForm_ReportAggregation_WorkStuff.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/goods/TradePartyFilter.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// The invoices of an extreme: number, date, counterparty and the figure.
QList<GridColumn> extremeColumns(const QString &prefix, const QString &title, const QStringList &fields,
                                 const QString &figureTitle, const QString &figureFormat)
{
    // The fields must come as exactly four names in the order number, date, account, figure,
    // because they are read by position. Only the figure takes the number format, and no footer is
    // passed, as a sum of minimums or maximums over different goods would mean nothing.
    return {readOnlyColumn(fields.at(0), prefix + title + u"|شناسه"_s, 60),
            readOnlyColumn(fields.at(1), prefix + title + u"|تاریخ"_s, 75),
            readOnlyColumn(fields.at(2), prefix + title + u"|حساب"_s, 120),
            readOnlyColumn(fields.at(3), prefix + title + u"|"_s + figureTitle, 80, figureFormat)};
}

QList<GridColumn> columns()
{
    const QString quantity = u"مقدار در فاکتورها|"_s;
    const QString price = u"بهای واحد در فاکتورها|"_s;
    QList<GridColumn> c{readOnlyColumn(u"StuffShakhes"_s, u"کالا|شاخص"_s, 70, {}, F::Count),
                        readOnlyColumn(u"StuffName"_s, u"کالا|نام"_s, 160),
                        readOnlyColumn(u"Unit02_SumValues"_s, quantity + u"جمع|واحد کل"_s, 80, {}, F::Sum),
                        readOnlyColumn(u"Unit01_SumValues"_s, quantity + u"جمع|واحد جز"_s, 80, {}, F::Sum)};
    // The field names are not uniform: number and date are spelled with MinValue, account name and
    // figure with MinValues. The group for the largest quantity follows the same pattern, so copy
    // them exactly.
    c += extremeColumns(quantity, u"کمترین مقدار برای فاکتور"_s,
                        {u"Unit01_MinValue_Num"_s, u"Unit01_MinValue_Date"_s, u"Unit01_MinValues_AccName"_s,
                         u"Unit01_MinValues"_s},
                        u"مقدار"_s, QString());
    c += extremeColumns(quantity, u"بیشترین مقدار برای فاکتور"_s,
                        {u"Unit01_MaxValue_Num"_s, u"Unit01_MaxValue_Date"_s, u"Unit01_MaxValues_AccName"_s,
                         u"Unit01_MaxValues"_s},
                        u"مقدار"_s, QString());
    // The total amount is the only price column with a footer sum; it is grouped by thousands like
    // the unit prices after it.
    c << readOnlyColumn(u"FeeSum"_s, price + u"جمع کل بها"_s, 110, u"###,"_s, F::Sum);
    c += extremeColumns(price, u"کمترین بهای واحد برای فاکتور"_s,
                        {u"FeeMin_Num"_s, u"FeeMin_Date"_s, u"FeeMin_AccName"_s, u"FeeMin"_s}, u"بها"_s, u"###,"_s);
    c += extremeColumns(price, u"بیشترین بهای واحد برای فاکتور"_s,
                        {u"FeeMax_Num"_s, u"FeeMax_Date"_s, u"FeeMax_AccName"_s, u"FeeMax"_s}, u"بها"_s, u"###,"_s);
    return c;
}

TradeReportForm::Variant design()
{
    TradeReportForm::Variant v;
    v.objectName = "Form_ReportAggregation_WorkStuff";
    v.caption = u"گزارش تجمیعی خرید و فروش"_s;
    v.formNUpMenu = TForm_ReportAggregation_WorkStuff::kFormNUpMenu;
    v.layoutTopic = TForm_ReportAggregation_WorkStuff::kLayoutTopic;
    v.procedure = u"AV_ReportAggregation_WorkStuff"_s;
    v.accountTitle = u"  طرف یا گروه حساب    "_s;
    v.accountChosen = u"حساب خاص"_s;
    v.checksDates = true;
    v.checksEveryFilter = false;
    // The row filter names its three radio buttons and the field it works on, the part-unit
    // quantity, which is also a grid column.
    v.rowFilter = {u"  کالا با گردش    "_s, {"Radio_All", "Radio_UpZero", "Radio_Zero"}, u"Unit01_SumValues"_s, true};
    return v;
}

} // namespace

// design() can run before the base exists because it is a free function that touches no member of
// the form.
TForm_ReportAggregation_WorkStuff::TForm_ReportAggregation_WorkStuff(TradeReportServices services, QWidget *parent)
    : TradeReportForm(std::move(services), design(), parent)
{
    build(columns());
    // "همه" for the counterparty shows the report again at once.
    connect(accountFilter(), &TradePartyFilter::allClicked, this, [this] { Bit_F5Click(); });
    addGridMenu("N_Search", u"جستجو F4"_s, [this] { columnSearch(); });
    addGridMenu("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportSheet(); });
    addGridMenu("N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { kardex(); });
}

// The arguments arrive as goods, account, marketer but are matched to the procedure by name. For
// example, parameters(12, 34, 56) sends 34 as @IdAcc_In, 12 as @IDStuff_In and 56 as @IDSaller_In.
// The dates, the invoice kind and the year come from the form's own state, so they are read anew
// at each call.
ProcParams TForm_ReportAggregation_WorkStuff::parameters(qint64 goods, qint64 account, qint64 marketer) const
{
    return {{u"@IdAcc_In"_s, account},     {u"@IDStuff_In"_s, goods},     {u"@DocDate01"_s, from()},
            {u"@DocDate02"_s, to()},       {u"@IDSaller_In"_s, marketer}, {u"@IDInput_Int"_s, WorkStuff_ID},
            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
}

QString TForm_ReportAggregation_WorkStuff::printTitle() const
{
    return titleWith(u"گزارش تجمیعی  -  "_s + kindPrintText());
}

TradeReportForm::ExportTexts TForm_ReportAggregation_WorkStuff::exportTexts() const
{
    // The kind enters twice in different wording: kindExportWord() completes the "AggreWorkStuff_"
    // text, and kindCaption() the line that follows it.
    return {u"AggreWorkStuff_"_s + kindExportWord(), u"فاکتور : "_s + kindCaption(), rangeText()};
}
