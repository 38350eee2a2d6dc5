/*
 * Defines the goods report on top of the shared trade form: its grid columns, its settings, its
 * procedure parameters and its print and export texts. The constructor hands the settings to the
 * base and lays the form out; after that the base drives each run and calls the overrides here. A
 * kind click moves the account filter to the counterparty of that side and runs the report again
 * only when this changed the account id. Two share footers are plain texts, renewed after every F5
 * and emptied whenever the row filter is applied.
 */
#include "reports/goods/TForm_ReportWorkStuff_MinMax.h"

#include "hub/HubEnvironment.h"
#include "platform/widgets/DBGridEh.h"
#include "platform/widgets/DataGridModel.h"
#include "platform/widgets/ReadOnlyColumn.h"
#include "reports/goods/TradePartyFilter.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using F = GridColumn::Footer;

// All three share columns start with a summed footer, but setShareFooters overwrites those of
// Unit01_SumValues_Cent and FeeSumCent by field name, so renaming either field here means changing
// it there too.
QList<GridColumn> columns()
{
    const QString quantity = u"مقدار در فاکتورها|"_s;
    const QString price = u"بهای واحد در فاکتورها|"_s;
    return {readOnlyColumn(u"StuffShakhes"_s, u"کالا|شاخص"_s, 70, {}, F::Count),
            readOnlyColumn(u"StuffName"_s, u"کالا|نام"_s, 160),
            readOnlyColumn(u"Stuffcode"_s, u"کالا|کد"_s, 70, {}, F::Count),
            readOnlyColumn(u"FactoreCount"_s, u"تعداد فاکتورها|جمع"_s, 70, {}, F::Sum),
            readOnlyColumn(u"FactoreCount_Cent"_s, u"تعداد فاکتورها|درصد از همه"_s, 70, {}, F::Sum),
            readOnlyColumn(u"Unit01_MinValue_Num"_s, quantity + u"کمترین مقدار|ش. فاکتور"_s, 60),
            readOnlyColumn(u"Unit01_MinValues"_s, quantity + u"کمترین مقدار|مقدار کالا"_s, 70),
            readOnlyColumn(u"Unit01_MaxValue_Num"_s, quantity + u"بیشترین مقدار|ش.فاکتور"_s, 60),
            readOnlyColumn(u"Unit01_MaxValues"_s, quantity + u"بیشترین مقدار|مقدار کالا"_s, 70),
            readOnlyColumn(u"Unit01_SumValues"_s, quantity + u"جمع کل مقدار"_s, 80, {}, F::Sum),
            readOnlyColumn(u"Unit01_SumValues_Cent"_s, quantity + u"درصد از همه"_s, 70, {}, F::Sum),
            readOnlyColumn(u"FeeMin_Num"_s, price + u"کمترین بها|ش.فاکتور"_s, 60),
            readOnlyColumn(u"FeeMin"_s, price + u"کمترین بها|بهای کالا"_s, 90, u"###,"_s),
            readOnlyColumn(u"FeeMax_Num"_s, price + u"بیشترین بها|ش.فاکتور"_s, 60),
            readOnlyColumn(u"FeeMax"_s, price + u"بیشترین بها|بهای کالا"_s, 90, u"###,"_s),
            readOnlyColumn(u"FeeSum"_s, price + u"جمع کل بها"_s, 110, u"###,"_s, F::Sum),
            readOnlyColumn(u"FeeSumCent"_s, price + u"درصد از همه"_s, 70, {}, F::Sum)};
}

TradeReportForm::Variant design()
{
    TradeReportForm::Variant v;
    v.objectName = "Form_ReportWorkStuff_MinMax";
    v.caption = u"کم گردش و پر گردش ترین کالا"_s;
    v.formNUpMenu = TForm_ReportWorkStuff_MinMax::kFormNUpMenu;
    v.layoutTopic = TForm_ReportWorkStuff_MinMax::kLayoutTopic;
    v.procedure = u"AV_ReportAggregation_WorkStuff"_s;
    v.accountTitle = u"طرف حساب"_s;
    v.accountChosen = u"حساب خاص"_s;
    // With false the account picker is asked with kind 0 instead of WorkStuff_ID, so its offer
    // does not follow the ticked kind.
    v.accountPickerOfKind = false;
    v.marketerTitle = u"بازاریاب"_s;
    // The radio names stand in the order all, above zero, zero, which rowKeep reads by index. The
    // closing false keeps Bit_F5Click from calling applyRowFilter, so new rows arrive unfiltered
    // until a radio is clicked.
    v.rowFilter = {u"جمع مقدار در فاکتورها"_s,
                   {"Radio_ValuedAll", "Radio_ValuedPositive", "Radio_ValuedZero"},
                   u"Unit01_SumValues"_s,
                   false};
    return v;
}

} // namespace

TForm_ReportWorkStuff_MinMax::TForm_ReportWorkStuff_MinMax(TradeReportServices services, QWidget *parent)
    : TradeReportForm(std::move(services), design(), parent)
{
    // build creates the grid, so it must run before any menu item is attached to it.
    build(columns());
    addGridMenu("N_Search", u"جستجو F4"_s, [this] { columnSearch(); });
    addGridMenu("N_ExportEhGrid2Excel", u"خروجی به اکسل"_s, [this] { exportSheet(); });
    addGridMenu("N_KardexStuff", u"کاردکس کالا Ctrl+F5"_s, [this] { kardex(); });
    addMenuSeparator(grid());
    addSelectionMenu();
    addKey(Qt::Key_F4, Qt::NoModifier, [this] { columnSearch(); });
    addKey(Qt::Key_F5, Qt::ControlModifier, [this] { kardex(); });
}

// Purchase first, whose rule may bring its side's counterparty, and then
// every counterparty.
void TForm_ReportWorkStuff_MinMax::resetFilters()
{
    // In the reverse order the counterparty brought by the click would stay behind as the account
    // filter.
    tickKind(7);
    for (TradePartyFilter *f : {accountFilter(), goodsFilter(), marketerFilter()})
        f->chooseAll();
}

void TForm_ReportWorkStuff_MinMax::kindClicked(const TradeKinds::Kind &kind)
{
    // Bit_F5Click clears WorkStuff_ID and sets it again after the rights check, so this value
    // lasts only while the account id stays the same. Going from purchase 7 to purchase return 16
    // asks for unit 156 both times, so an unchanged default counterparty starts no new run.
    WorkStuff_ID = kind.kind;
    if (takeSideAccount(kind.kind))
        Bit_F5Click();
}

ProcParams TForm_ReportWorkStuff_MinMax::parameters(qint64 goods, qint64 account, qint64 marketer) const
{
    // Bit_F5Click gets here only with an environment present and WorkStuff_ID above 0, which is
    // why env() is used without a check.
    return {{u"@IdAcc_In"_s, account},     {u"@IDStuff_In"_s, goods},     {u"@DocDate01"_s, from()},
            {u"@DocDate02"_s, to()},       {u"@IDSaller_In"_s, marketer}, {u"@IDInput_Int"_s, WorkStuff_ID},
            {u"@YearsID_In"_s, qint64(env()->details().YearsID)}};
}

void TForm_ReportWorkStuff_MinMax::setShareFooters(const QString &text)
{
    for (const QString &field : {u"Unit01_SumValues_Cent"_s, u"FeeSumCent"_s})
        grid()->dataModel()->setFooterTextOf(field, text);
}

// The share columns read "100" once the report shows a goods item.
void TForm_ReportWorkStuff_MinMax::shown()
{
    setShareFooters(TradeRowFilter::percentFooter(reportTable(), u"StuffShakhes"_s));
}

void TForm_ReportWorkStuff_MinMax::rowsFiltered()
{
    // Runs for the "all" radio too, so the text stays empty until shown sets it at the next F5.
    setShareFooters(QString());
}

QString TForm_ReportWorkStuff_MinMax::printTitle() const
{
    return titleWith(windowTitle() + u"  "_s + kindPrintText());
}

TradeReportForm::ExportTexts TForm_ReportWorkStuff_MinMax::exportTexts() const
{
    // With purchase ticked the sheet is named MinMaxStuffWork_Buy.
    return {u"MinMaxStuffWork_"_s + kindExportWord(), u"فاکتور : "_s + kindCaption(), rangeText()};
}
