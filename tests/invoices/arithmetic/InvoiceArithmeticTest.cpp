/*
 * Checks the invoice arithmetic on plain structs, with no form or database. It goes from the
 * inside out: calculateRow on a single row, feeFinalWork on a whole invoice with its foot texts
 * and addition lines, then roundPayable on the lines and the payable. All three work in place, so
 * the tests read results from the same objects they passed in. Most cases are tables of inputs and
 * expected figures, and several run for both the plain and the detail twin, which differ in the
 * marketer's base and in the lines they keep.
 */
#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "invoices/arithmetic/InvoiceArithmetic.h"
#include "platform/money/AmountOutOfRange.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// A row needs a nonzero Id_Stuff to be counted at all, so 1 is set here; the
// EmptyRowCountsNoQuantity case puts it back to 0.
InvoiceRow goods(double quantity, double price)
{
    InvoiceRow r;
    r.Id_Stuff = 1;
    r.ValueUnit01 = quantity;
    r.Fee = price;
    return r;
}

// One worked row: the inputs, the twin, and the figures it must give.
struct RowCase
{
    const char *name;
    // Chooses between the rules of the plain and the detail form.
    InvoiceTwin twin;
    // Fills the row just before the computation, so a case can also plant stale results that must
    // be overwritten.
    std::function<void(InvoiceRow &)> inputs;
    bool computes;                  // the row total is not negative
    // Quantity times price before discounts, truncated to a whole amount.
    qint64 trueRow;
    // Percentage, per-unit and whole-row discounts together.
    qint64 discount;
    // The gross less the discounts, which is the base of tax and toll.
    qint64 net;
    // Tax and toll summed in one figure.
    qint64 tax;
    qint64 total;
    // The marketer's share is reported beside the total and does not reduce it.
    qint64 marketer;
};

// Found by googletest through argument-dependent lookup, so a failure prints the case name instead
// of the bytes of the struct.
void PrintTo(const RowCase &c, std::ostream *os)
{
    *os << c.name;
}

class RowArithmetic : public testing::TestWithParam<RowCase>
{
};

TEST_P(RowArithmetic, GivesTheWorkedFigures)
{
    const RowCase &c = GetParam();
    InvoiceRow row;
    c.inputs(row);
    // The computation changes the row; the returned flag is false just when the total is negative,
    // and the figures are filled in either way.
    EXPECT_EQ(InvoiceArithmetic(c.twin).calculateRow(row), c.computes);
    EXPECT_EQ(row.FeeTrueRow, c.trueRow);
    EXPECT_EQ(row.FeeDisCount, c.discount);
    EXPECT_EQ(row.FinalFeeRow_OnlyWithDisCount, c.net);
    EXPECT_EQ(row.FeeTax, c.tax);
    EXPECT_EQ(row.FinalFeeRow, c.total);
    EXPECT_EQ(row.FeeSallerCent, c.marketer);
}

// Short names that keep the case tables below readable; the rounding cases use them too.
const auto P = InvoiceTwin::Plain;
const auto D = InvoiceTwin::Detail;

INSTANTIATE_TEST_SUITE_P(
    WorkedCases, RowArithmetic,
    testing::Values(
        // 30,001.5 truncated.
        RowCase{"HalfRialPrice", P, [](InvoiceRow &r) { r = goods(3, 10000.5); }, true, 30001, 0, 30001, 0, 30001, 0},
        // Three tenths as typed, not the binary fraction just below them.
        RowCase{"TenthsOfAQuantity", P, [](InvoiceRow &r) { r = goods(0.3, 10); }, true, 3, 0, 3, 0, 3, 0},
        RowCase{"AllDiscountsAndTax", P,
                [](InvoiceRow &r) {
                    // Gross 200,000. The percentage takes 20,000 of the gross, the unit discount 2
                    // × 1,000 and the row discount 5,000, together 27,000. Tax is 9 % of the
                    // remaining 173,000, which is 15,570. Taking the percentage after the other
                    // discounts would give 19,300 instead of 20,000.
                    r = goods(2, 100000);
                    r.Discount02 = 10;
                    r.Discount01 = 1000;
                    r.Discount03 = 5000;
                    r.Tax02 = 9;
                },
                true, 200000, 27000, 173000, 15570, 188570, 0},
        RowCase{"DiscountOf100Stays", P,
                [](InvoiceRow &r) {
                    r = goods(1, 1000);
                    // 100 is the last percentage accepted: the discount equals the gross and the
                    // row comes to 0.
                    r.Discount02 = 100;
                },
                true, 1000, 1000, 0, 0, 0, 0},
        RowCase{"DiscountOf100_5Dropped", P,
                [](InvoiceRow &r) {
                    r = goods(1, 1000);
                    // A percentage above 100 counts as 0; it is not cut down to 100.
                    r.Discount02 = 100.5;
                },
                true, 1000, 0, 1000, 0, 1000, 0},
        RowCase{"TaxAndTollOf100Stay", P,
                [](InvoiceRow &r) {
                    // Each limit is tested on its own, not on the sum: 100 % tax and 100 % toll
                    // add 1,000 each, so the row totals 3,000.
                    r = goods(1, 1000);
                    r.Tax02 = 100;
                    r.Toll02 = 100;
                },
                true, 1000, 0, 1000, 2000, 3000, 0},
        RowCase{"TaxAndTollOf100_5Dropped", P,
                [](InvoiceRow &r) {
                    r = goods(1, 1000);
                    r.Tax02 = 100.5;
                    r.Toll02 = 100.5;
                },
                true, 1000, 0, 1000, 0, 1000, 0},
        RowCase{"MarketerOf100Stays", P,
                [](InvoiceRow &r) {
                    r = goods(1, 1000);
                    // The marketer gets the full 1,000 while the row total stays 1,000.
                    r.SellerCent = 100;
                },
                true, 1000, 0, 1000, 0, 1000, 1000},
        RowCase{"MarketerOf100_5Dropped", P,
                [](InvoiceRow &r) {
                    r = goods(1, 1000);
                    r.SellerCent = 100.5;
                },
                true, 1000, 0, 1000, 0, 1000, 0},
        RowCase{"RowDiscountAbovePriceTimesQuantityDropped", P,
                [](InvoiceRow &r) {
                    r = goods(2, 1000);
                    // One above the gross of 2,000, so the whole row discount is dropped and not
                    // lowered to 2,000.
                    r.Discount03 = 2001;
                },
                true, 2000, 0, 2000, 0, 2000, 0},
        RowCase{"RowDiscountOfPriceTimesQuantityStays", P,
                [](InvoiceRow &r) {
                    r = goods(2, 1000);
                    // A discount equal to the gross is still accepted; the comparison is strict.
                    r.Discount03 = 2000;
                },
                true, 2000, 2000, 0, 0, 0, 0},
        RowCase{"NegativePriceComputesNothing", P,
                [](InvoiceRow &r) {
                    // The planted 777 must be cleared to 0. The result is still true, because a
                    // total of 0 is not negative.
                    r = goods(2, -5);
                    r.FinalFeeRow = 777;
                    r.Tax02 = 9;
                },
                true, 0, 0, 0, 0, 0, 0},
        RowCase{"QuantityZeroComputesNothing", P,
                [](InvoiceRow &r) {
                    // Here the stale figure sits in the gross, which must be cleared as well.
                    r = goods(0, 5000);
                    r.FeeTrueRow = 777;
                    r.FeeAVG = 10;
                },
                true, 0, 0, 0, 0, 0, 0},
        RowCase{"EmptyRowCountsNoQuantity", P,
                [](InvoiceRow &r) {
                    r = goods(4, 5000);
                    // Quantity and price are filled in but no goods are chosen, so the row adds
                    // nothing.
                    r.Id_Stuff = 0;
                },
                true, 0, 0, 0, 0, 0, 0},
        RowCase{"UnitDiscountAbovePriceGoesNegative", P,
                [](InvoiceRow &r) {
                    // The unit discount has no upper limit, unlike the row discount: 2 × 1,500 is
                    // 3,000 off a gross of 2,000. The row keeps the total of −1,000 and the call
                    // reports false.
                    r = goods(2, 1000);
                    r.Discount01 = 1500;
                },
                false, 2000, 3000, -1000, 0, -1000, 0},
        // 10 % of the gross amount in the plain form, of the row total in the detail form.
        RowCase{"MarketerOfTheGrossInThePlainForm", P,
                [](InvoiceRow &r) {
                    // 10 % of the gross 100,000 is 10,000, although the customer pays 80,000.
                    r = goods(1, 100000);
                    r.Discount02 = 20;
                    r.SellerCent = 10;
                },
                true, 100000, 20000, 80000, 0, 80000, 10000},
        RowCase{"MarketerOfTheRowTotalInTheDetailForm", D,
                [](InvoiceRow &r) {
                    // The same row gives 10 % of 80,000, which is 8,000.
                    r = goods(1, 100000);
                    r.Discount02 = 20;
                    r.SellerCent = 10;
                },
                true, 100000, 20000, 80000, 0, 80000, 8000}),
    [](const testing::TestParamInfo<RowCase> &info) { return std::string(info.param.name); });

// Rejected inputs are written back as 0, so the row shows what was really used. Toll at exactly
// 100 is kept for contrast, and the row discount of 3,000 falls because the gross is 2,000.
TEST(RowArithmeticResets, PercentagesAbove100AndTheRowDiscountAreResetInTheRow)
{
    InvoiceRow row = goods(2, 1000);
    row.Discount02 = 100.5;
    row.Tax02 = 101;
    row.Toll02 = 100;
    row.SellerCent = 250;
    row.Discount03 = 3000;
    row.RespectUnit = 4;
    InvoiceArithmetic(InvoiceTwin::Plain).calculateRow(row);
    EXPECT_EQ(row.Discount02, 0);
    EXPECT_EQ(row.Tax02, 0);
    EXPECT_EQ(row.Toll02, 100);
    EXPECT_EQ(row.SellerCent, 0);
    EXPECT_EQ(row.Discount03, 0);
    // The second unit's quantity is the first one divided by RespectUnit: 2 / 4.
    EXPECT_DOUBLE_EQ(row.ValueUnit02, 0.5);
}

TEST(RowProfits, GoodsShowProfitAgainstBothPricesAndServicesNone)
{
    InvoiceRow row = goods(4, 1500);
    row.SellerCent = 10;   // 600 of the gross
    row.FeeLastBuy = 1000.7;
    row.FeeAVG = 1100.5;
    // Copied before the computation, so goods and service start from the same inputs and differ
    // just in the kind set on the next line.
    InvoiceRow service = row;
    service.ID4_StuffService = 2;
    const InvoiceArithmetic plain(InvoiceTwin::Plain);
    plain.calculateRow(row);
    plain.calculateRow(service);
    // 6,000 − 600 = 5,400 earned.
    EXPECT_EQ(row.ProfitLosses_LastBuy_Fee, 1397);   // 5,400 − 4,002.8
    // The percentage is profit per unit over the unit cost, and it starts from the already
    // truncated 1,397.
    EXPECT_NEAR(row.ProfitLosses_LastBuy_Cent, 1397.0 / 4 * 100 / 1000.7, 1e-9);
    EXPECT_NEAR(row.ProfitLosses_AVG_Fee, 998.0, 1e-9);   // 5,400 − 4,402, not truncated
    EXPECT_NEAR(row.ProfitLosses_AVG_Cent, 998.0 / 4 * 100 / 1100.5, 1e-9);
    // Quantity times average cost: 4 × 1,100.5.
    EXPECT_EQ(row.FeeAVG2Value, 4402);
    EXPECT_EQ(service.ProfitLosses_LastBuy_Fee, 0);
    EXPECT_EQ(service.ProfitLosses_LastBuy_Cent, 0);
    EXPECT_EQ(service.ProfitLosses_AVG_Fee, 0);
    EXPECT_EQ(service.ProfitLosses_AVG_Cent, 0);
    // Being a service removes the profit figures but leaves the price alone.
    EXPECT_EQ(service.FinalFeeRow, row.FinalFeeRow);
}

TEST(RowArithmeticLimits, AnAmountPast64BitsIsRefusedNotWrapped)
{
    // The product is 1e22, while a signed 64-bit amount ends near 9.2e18.
    InvoiceRow row = goods(1e6, 1e16);
    EXPECT_THROW(InvoiceArithmetic(InvoiceTwin::Plain).calculateRow(row), AmountOutOfRange);
}

// ---------------------------------------------------------------- invoice

// One row of 1,000,000 before tax and the foot texts.
InvoiceValue invoiceOf(qint64 rowsTotal, const QString &discount, const QString &percent, const QString &tax)
{
    // One unit at the given price, so the gross equals rowsTotal. The foot values stay text, as
    // they would be typed.
    InvoiceValue v;
    v.rows << goods(1, double(rowsTotal));
    v.foot.discountAmountText = discount;
    v.foot.discountPercentText = percent;
    v.foot.taxPercentText = tax;
    return v;
}

struct FootCase
{
    const char *name;
    // Typed texts, which may be empty, contain separators or be no number.
    QString discount, percent, tax;
    qint64 payable;
    // The texts left in the foot afterwards: separators are removed, and empty or rejected input
    // becomes "0".
    QString discountShown, percentShown, taxShown;
    // Foot percentage and foot amount together.
    qint64 allDiscount;
    qint64 allTax;
};

void PrintTo(const FootCase &c, std::ostream *os)
{
    *os << c.name;
}

class InvoiceTotals : public testing::TestWithParam<FootCase>
{
};

TEST_P(InvoiceTotals, GiveTheWorkedPayable)
{
    const FootCase &c = GetParam();
    InvoiceValue v = invoiceOf(1'000'000, c.discount, c.percent, c.tax);
    TDetails4ThisWorkSale t;
    // Rewrites the foot texts in the invoice and puts the totals in t, so both are checked.
    InvoiceArithmetic(InvoiceTwin::Plain).feeFinalWork(v, t, true);
    EXPECT_EQ(t.Fee_FinalForPayment, c.payable);
    EXPECT_EQ(v.foot.discountAmountText, c.discountShown);
    EXPECT_EQ(v.foot.discountPercentText, c.percentShown);
    EXPECT_EQ(v.foot.taxPercentText, c.taxShown);
    EXPECT_EQ(t.Fee_AllDiscount, c.allDiscount);
    EXPECT_EQ(t.Fee4_AllTax, c.allTax);
    // The rows' own totals do not move with the discounts and tax of the foot.
    EXPECT_EQ(t.Fee_Grid, 1'000'000);
    EXPECT_EQ(t.Fee_SaleTrue, 1'000'000);
}

// The percentage is taken of the full 1,000,000, not of what the amount leaves. The foot accepts
// 99 % but drops 99.5 %, a tighter limit than the 100 % of a row, while tax may pass 100. In the
// last case 12.5 % leaves 875,000, and 0.25 % of that is 2,187.5, truncated to 2,187, giving
// 877,187.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, InvoiceTotals,
    testing::Values(
        // 1,000,000 − 100,000 − 50,000 + 76,500.
        FootCase{"DiscountsThenTax", "50,000", "10", "9", 926'500, "50000", "10", "9", 150'000, 76'500},
        FootCase{"DiscountAmountAboveTheAmountDropped", "2000000", "", "", 1'000'000, "0", "0", "0", 0, 0},
        FootCase{"PercentOf99Applied", "", "99", "", 10'000, "0", "99", "0", 990'000, 0},
        FootCase{"PercentOf99_5Dropped", "", "99.5", "", 1'000'000, "0", "0", "0", 0, 0},
        FootCase{"TaxHasNoUpperBound", "", "", "150", 2'500'000, "0", "0", "150", 0, 1'500'000},
        FootCase{"PercentTextThatIsNoNumberCountsAsNone", "", "1/2.", "./", 1'000'000, "0", "0", "0", 0, 0},
        FootCase{"FractionalPercentTruncates", "", "12.5", "0.25", 877'187, "0", "12.5", "0.25", 125'000, 2'187}),
    [](const testing::TestParamInfo<FootCase> &info) { return std::string(info.param.name); });

TEST(InvoiceTotalsSettings, MarketerAndProfitTotalsFollowOnlyWhileShown)
{
    InvoiceValue v = invoiceOf(100'000, "", "", "");
    v.rows[0].SellerCent = 10;
    v.rows[0].FeeAVG = 60'000.5;
    v.rows[0].FeeLastBuy = 70'000;
    TDetails4ThisWorkSale t;
    // Marker values: while the matching columns are hidden the computation must leave these three
    // totals as they are, not set them to 0.
    t.Fee_SallerCent = 1;
    t.Fee_ProfitLosses_AVG = 2;
    t.Fee_ProfitLosses_LastBuy = 3;
    const InvoiceArithmetic plain(InvoiceTwin::Plain);
    plain.feeFinalWork(v, t, true);
    EXPECT_EQ(t.Fee_SallerCent, 1);
    EXPECT_EQ(t.Fee_ProfitLosses_AVG, 2);
    EXPECT_EQ(t.Fee_ProfitLosses_LastBuy, 3);
    // With the columns shown, the same invoice fills all three totals, on a call that passes false
    // as its last argument.
    v.foot.showSellerRow = v.foot.showProfitAvg = v.foot.showProfitLastBuy = true;
    plain.feeFinalWork(v, t, false);
    EXPECT_EQ(t.Fee_SallerCent, 10'000);
    // 29,999.5 is truncated here, while the summed average cost below keeps its half.
    EXPECT_EQ(t.Fee_ProfitLosses_AVG, 29'999);        // 90,000 − 60,000.5
    EXPECT_EQ(t.Fee_ProfitLosses_LastBuy, 20'000);
    EXPECT_DOUBLE_EQ(t.Fee_AllAVGInGrid, 60'000.5);
}

// The goods leave stock at their average cost whatever the row's discounts
// take off their price: the cost of goods sold moves by that, as the kardex
// does.
TEST(InvoiceTotalsCost, GoodsCostTheirAverageWhateverTheirDiscounts)
{
    // One mix of the three row discounts, with a text naming it in failures.
    struct Case
    {
        const char *what;
        double percent;
        qint64 perUnit;
        qint64 ofRow;
    };
    const Case cases[] = {
        {"no discount", 0, 0, 0},
        {"a percent off", 10, 0, 0},
        {"an amount off each unit", 0, 500, 0},
        {"an amount off the row", 0, 0, 2000},
        {"all three", 25, 300, 700},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The price of 0 is a placeholder; quantity, price and cost are set on the row right
        // after.
        InvoiceValue v = invoiceOf(0, "", "", "");
        v.rows[0].ValueUnit01 = 3;
        v.rows[0].Fee = 9000;
        v.rows[0].FeeAVG = 6000.25;
        v.rows[0].Discount02 = c.percent;
        v.rows[0].Discount01 = c.perUnit;
        v.rows[0].Discount03 = c.ofRow;
        TDetails4ThisWorkSale t;
        InvoiceArithmetic(InvoiceTwin::Plain).feeFinalWork(v, t, true);
        // 3 × 6,000.25 in each case. With all three discounts the customer is let off 6,750 + 900
        // + 700 = 8,350, and the cost still does not move.
        EXPECT_DOUBLE_EQ(t.Fee_AllAVGInGrid, 18'000.75);
    }
}

// ---------------------------------------------------------------- additions

InvoiceAdditionLine lineOn(qint64 account)
{
    // Both accounts are filled because the detail form drops a line that lacks the second one.
    InvoiceAdditionLine l;
    l.Id_Acc = account;
    l.Id_Acc02 = account;
    return l;
}

// Rows totalling 1,090,000 with 1,000,000 before tax.
InvoiceValue taxedInvoice()
{
    // The 9 % tax sets the total apart from the amount before tax, so a percentage shows which of
    // the two it was taken of.
    InvoiceValue v;
    v.rows << goods(1, 1'000'000);
    v.rows[0].Tax02 = 9;
    return v;
}

TEST(AdditionLines, PercentagesTakeTheirBasesAndAmountsAdd)
{
    // The lines have both accounts and an amount, so the two twins must agree on every figure.
    for (const InvoiceTwin twin : {InvoiceTwin::Plain, InvoiceTwin::Detail}) {
        InvoiceValue v = taxedInvoice();
        v.lines << lineOn(5) << lineOn(6) << lineOn(7);
        v.lines[0].PlusCent = 2;
        v.lines[1].MinusCent = 2;
        v.lines[2].PlusCent = 5;
        v.lines[2].PlusFee = 10'000;
        TDetails4ThisWorkSale t;
        InvoiceArithmetic(twin).feeFinalWork(v, t, true);
        ASSERT_EQ(v.lines.size(), 3);
        // Additions take their percentage of the total with tax: 2 % of 1,090,000.
        EXPECT_EQ(v.lines[0].AllFeePluss, 21'800);
        // Deductions take it of the amount before tax: 2 % of 1,000,000.
        EXPECT_EQ(v.lines[1].AllFeeMinus, 20'000);
        EXPECT_EQ(v.lines[2].Fee_CentPlus, 54'500);
        // A percentage and a fixed amount on one line add up: 54,500 + 10,000.
        EXPECT_EQ(v.lines[2].AllFeePluss, 64'500);
        EXPECT_EQ(t.Fee_AllPluss, 86'300);
        EXPECT_EQ(t.Fee_AllMinus, 20'000);
        EXPECT_EQ(t.Fee_FinalForPayment, 1'090'000 + 86'300 - 20'000);
    }
}

TEST(AdditionLines, TheTwinsKeepDifferentLines)
{
    InvoiceValue v = taxedInvoice();
    InvoiceAdditionLine noAccount;
    InvoiceAdditionLine zero = lineOn(5);
    InvoiceAdditionLine noCounterparty = lineOn(6);
    noCounterparty.Id_Acc02 = 0;
    noCounterparty.PlusFee = 100;
    v.lines << noAccount << zero << noCounterparty;
    // Copied before the first computation, which removes lines from the invoice it is given.
    InvoiceValue detail = v;
    TDetails4ThisWorkSale t;
    InvoiceArithmetic(InvoiceTwin::Plain).feeFinalWork(v, t, true);
    ASSERT_EQ(v.lines.size(), 2);   // a line of nothing stays in the plain form
    EXPECT_EQ(v.lines[0].Id_Acc, 5);
    EXPECT_EQ(t.Fee_AllPluss, 100);
    // The detail form drops the line of nothing and the one without a counterparty account. The
    // same t is passed again, so its earlier 100 must be replaced by 0.
    InvoiceArithmetic(InvoiceTwin::Detail).feeFinalWork(detail, t, true);
    EXPECT_TRUE(detail.lines.isEmpty());
    EXPECT_EQ(t.Fee_AllPluss, 0);
}

// ---------------------------------------------------------------- rounding

struct RoundingCase
{
    const char *name;
    InvoiceTwin twin;
    // How many trailing digits of the payable become zero: 3 rounds to thousands, 2 to hundreds,
    // and 0 turns rounding off.
    int fee4Round;
    // 0 stands for no account being set.
    qint64 roundingAccount;
    AdditionLineArithmetic::RoundingMode mode;
    qint64 payableBefore;
    qint64 payableAfter;
    // The line made by the rounding is left out of this list; the test takes it off before
    // comparing.
    QVector<qint64> accountsAfter;          // of the lines left, in order
    // Holds 0 when a line of zero is expected, which is not the same as expecting no line.
    std::optional<qint64> roundingDeducts;  // the line made, if any
};

void PrintTo(const RoundingCase &c, std::ostream *os)
{
    *os << c.name;
}

class RoundingLine : public testing::TestWithParam<RoundingCase>
{
};

// The lines before: one without an account, one typed by hand on the
// rounding account (632's account is 90, detail account 3 on the detail
// form), one on the same account with another detail account, and a
// freight line on account 5.
TEST_P(RoundingLine, RemovesOldLinesAndDeductsTheRemainder)
{
    const RoundingCase &c = GetParam();
    QVector<InvoiceAdditionLine> lines;
    lines << lineOn(0) << lineOn(90) << lineOn(90) << lineOn(5);
    lines[1].IdTafsili = 3;
    lines[1].PlusFee = 500;
    lines[2].IdTafsili = 4;
    TDetails4ThisWorkSale t;
    // The payable is set directly and not computed from the lines, so the 500 on the old line has
    // no part in the result.
    t.Fee_FinalForPayment = c.payableBefore;
    InvoiceAdditionLine made;
    // A pattern for the new line: account, detail account and text come from here, the amount from
    // the rounding.
    made.Id_Acc = c.roundingAccount;
    made.IdTafsili = 3;
    made.RowDesc = QStringLiteral("برای گردشدن مبلغ فاکتور -") + QStringLiteral("مشتری");
    AdditionLineArithmetic(c.twin).roundPayable(lines, t, c.fee4Round, made, c.mode);
    EXPECT_EQ(t.Fee_FinalForPayment, c.payableAfter);
    qint64 deducted = 0;
    for (const InvoiceAdditionLine &l : lines)
        deducted += l.AllFeeMinus;
    EXPECT_EQ(t.Fee_AllMinus, deducted) << "the deductions total follows the lines";
    QVector<qint64> accounts;
    for (const InvoiceAdditionLine &l : lines)
        accounts << l.Id_Acc;
    // The new line goes last, so it is removed from the accounts and its fields are checked
    // separately.
    if (c.roundingDeducts) {
        accounts.removeLast();
        ASSERT_FALSE(lines.isEmpty());
        const InvoiceAdditionLine &last = lines.last();
        EXPECT_EQ(last.Id_Acc, c.roundingAccount);
        EXPECT_EQ(last.MinusFee, *c.roundingDeducts);
        EXPECT_EQ(last.AllFeeMinus, *c.roundingDeducts);
        EXPECT_EQ(last.PlusFee, 0);
        EXPECT_EQ(last.rowId, 0u);
        EXPECT_EQ(last.RowDesc, made.RowDesc);
    }
    EXPECT_EQ(accounts, c.accountsAfter);
}

using Mode = AdditionLineArithmetic::RoundingMode;

// 1,234,567 loses 567. The remainder keeps the payable's sign, so −1,234 less −34 gives −1,200,
// rounding toward zero. Without a rounding account the line on account 0 still goes, but the lines
// on 90 stay and the payable is unchanged. RemoveOnly clears the old lines and leaves the payable
// alone. In the detail form the line with detail account 4 survives, because the pattern carries
// 3.
INSTANTIATE_TEST_SUITE_P(
    WorkedCases, RoundingLine,
    testing::Values(
        RoundingCase{"ThousandsOfAPayableWithARemainder", P, 3, 90, Mode::AddNew, 1'234'567, 1'234'000, {5}, 567},
        RoundingCase{"APayableAlreadyRoundGetsALineOfZero", P, 3, 90, Mode::AddNew, 1'234'000, 1'234'000, {5}, 0},
        RoundingCase{"ANegativePayableKeepsItsSign", P, 2, 90, Mode::AddNew, -1'234, -1'200, {5}, -34},
        RoundingCase{"NoRoundingLeavesEveryLine", P, 0, 90, Mode::AddNew, 1'234'567, 1'234'567, {0, 90, 90, 5},
                     std::nullopt},
        RoundingCase{"WithoutARoundingAccountNoLineIsAdded", P, 3, 0, Mode::AddNew, 1'234'567, 1'234'567, {90, 90, 5},
                     std::nullopt},
        RoundingCase{"RemovingOnlyAddsNothing", P, 3, 90, Mode::RemoveOnly, 1'234'567, 1'234'567, {5}, std::nullopt},
        // The hand-typed line on the rounding account goes in the plain form
        // (above); the detail form matches the detail account too.
        RoundingCase{"DetailFormMatchesTheDetailAccount", D, 3, 90, Mode::AddNew, 1'234'567, 1'234'000, {90, 5},
                     567}),
    [](const testing::TestParamInfo<RoundingCase> &info) { return std::string(info.param.name); });

} // namespace
