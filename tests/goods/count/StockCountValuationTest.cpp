/*
 * Checks how a stock count is priced, first for single rows and then for the whole document.
 * PRO_Calculate_FeeRow writes its results back into the row it is given and returns the texts of
 * the refused percents. PRO_FeeFinal works on rows that already hold those results, so valued()
 * runs the row step first. It also changes the list of additions, and the document test looks at
 * what is left in it.
 */
#include "goods/count/StockCountValuation.h"

#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>

namespace {

using namespace Qt::Literals::StringLiterals;

struct RowCase
{
    const char *name;
    double difference;   // ValueUnit01: counted − recorded
    qint64 fee;
    // A QVariant because the percent may be absent, a number or text; the 01 field beside it is a
    // fixed amount on top.
    QVariant discount02;
    qint64 discount01;
    QVariant tax02;
    qint64 tax01;
    QVariant sellerCent;
    // FeeTrueRow, FeeDisCount, FeeTax, FeeSallerCent, FinalFeeRow
    std::array<qint64, 5> expected;
    // The texts the call must return, in this order; a refused percent counts as 0 in the results.
    QStringList refused;
};

TEST(StockCountValuationTest, RowsAreValuedFromTheirDifference)
{
    const QVariant none;
    // The discount leaves the tax base only when the value covers it: 2000 − 250 = 1750 at 9 % is
    // 157.5, rounded to 158, plus 7 is 165; with 1000 against 1500, the tax is 10 % of the full
    // 1000. The final value is value − discount + tax, without the seller's share. A zero
    // difference or a negative price gives 0 throughout, fixed amounts included.
    const RowCase cases[] = {
        {"shortage", -2, 1000, none, 0, none, 0, none, {2000, 0, 0, 0, 2000}, {}},
        {"surplus", 3, 500, none, 0, none, 0, none, {-1500, 0, 0, 0, -1500}, {}},
        {"no difference", 0, 1000, 10.0, 50, 9.0, 7, none, {0, 0, 0, 0, 0}, {}},
        {"negative price", -2, -1000, 10.0, 50, 9.0, 7, none, {0, 0, 0, 0, 0}, {}},
        {"discount of 100 percent", -1, 1000, 100.0, 0, 10.0, 0, none, {1000, 1000, 0, 0, 0}, {}},
        {"discount of 100.5 percent", -1, 1000, 100.5, 0, none, 0, none, {1000, 0, 0, 0, 1000},
         {StockCountValuation::badDiscount()}},
        {"tax of 101 percent and seller of 150", -1, 1000, none, 0, 101.0, 0, 150.0, {1000, 0, 0, 0, 1000},
         {StockCountValuation::badTax(), StockCountValuation::badSellerCent()}},
        {"value below the discount", -1, 1000, none, 1500, 10.0, 0, none, {1000, 1500, 100, 0, -400}, {}},
        {"amounts beside the percents, tax half to even", -2, 1000, 10.0, 50, 9.0, 7, 5.0,
         {2000, 250, 165, 100, 1915}, {}},
        {"surplus with discount and tax", 2, 1000, 10.0, 0, 10.0, 0, none, {-2000, -200, -200, 0, -2000}, {}},
        {"a half rial goes to the even rial", -0.5, 5, none, 0, none, 0, 50.0, {2, 0, 0, 1, 2}, {}},
        {"and up to the even rial", -0.7, 5, none, 0, none, 0, none, {4, 0, 0, 0, 4}, {}},
        {"a percent that is no number", -1, 1000, u"abc"_s, 0, u""_s, 0, none, {1000, 0, 0, 0, 1000}, {}},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        StockCountRowValue row;
        row.ValueUnit01 = c.difference;
        row.Fee = c.fee;
        row.Discount02 = c.discount02;
        row.Discount01 = c.discount01;
        row.Tax02 = c.tax02;
        row.Tax01 = c.tax01;
        row.SellerCent = c.sellerCent;
        EXPECT_EQ(StockCountValuation::PRO_Calculate_FeeRow(row), c.refused);
        const std::array<qint64, 5> got{row.FeeTrueRow, row.FeeDisCount, row.FeeTax, row.FeeSallerCent,
                                        row.FinalFeeRow};
        EXPECT_EQ(got, c.expected);
        // The row itself must no longer hold a percent above 100, so that a later reading does not
        // pick it up again.
        if (!c.refused.isEmpty())
            EXPECT_TRUE(row.Discount02.toDouble() <= 100 && row.Tax02.toDouble() <= 100
                        && row.SellerCent.toDouble() <= 100);
    }
}

TEST(StockCountValuationTest, ARowPastSixtyFourBitsIsRefused)
{
    StockCountRowValue row;
    row.ValueUnit01 = -1e6;
    // A tenth of the maximum fits a qint64, but times 1e6 it is about 9.2e23, past the limit of
    // about 9.2e18.
    row.Fee = std::numeric_limits<qint64>::max() / 10;
    EXPECT_THROW(StockCountValuation::PRO_Calculate_FeeRow(row), AmountOutOfRange);
}

StockCountRowValue valued(double difference, qint64 fee, double discountPercent = 0, double taxPercent = 0)
{
    StockCountRowValue row;
    row.ValueUnit01 = difference;
    row.Fee = fee;
    row.Discount02 = discountPercent;
    row.Tax02 = taxPercent;
    // The returned refusals are dropped, so pass percents of at most 100 here.
    StockCountValuation::PRO_Calculate_FeeRow(row);
    return row;
}

StockCountAddition addition(qint64 account, const QString &desc, double plusCent, qint64 plusFee, double minusCent,
                            qint64 minusFee)
{
    StockCountAddition a;
    a.Id_Acc = account;
    a.RowDesc = desc;
    a.PlusCent = plusCent;
    a.PlusFee = plusFee;
    a.MinusCent = minusCent;
    a.MinusFee = minusFee;
    return a;
}

struct TotalsCase
{
    const char *name;
    QString discount01, discount02;
    // D1, P, discount total, payable
    std::array<qint64, 4> expected;
};

// S = 4,000 (a row with a 10 % discount and 10 % tax, and a plain one); the
// additions: +10 % of S and 50 on one row, −2.5 % of S on another; the rows
// without account, text or amount go.
TEST(StockCountValuationTest, DocumentTotalsTakeTheirDiscountAndAdditionsOnTheRowFinals)
{
    const QList<StockCountRowValue> rows{valued(-1, 1000, 10, 10), valued(-3, 1030)};
    // 1000 − 100 + 90 = 990, and 3090: S = 4080.
    const TotalsCase cases[] = {
        {"percent 99 is used", u"1,000"_s, u"99"_s, {1000, 4039, 100 + 1000 + 4039, 4080 - 4039 - 1000 + 458 - 102}},
        {"percent 100 becomes 0", u""_s, u"100"_s, {0, 0, 100, 4080 + 458 - 102}},
        {"boxes that are no number", u"x"_s, u"y"_s, {0, 0, 100, 4080 + 458 - 102}},
    };
    for (const TotalsCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, since the call removes the unusable rows from the list it is
        // given.
        QList<StockCountAddition> additions{addition(5, u"حمل"_s, 10, 50, 0, 0), addition(0, u"بی حساب"_s, 10, 0, 0, 0),
                                            addition(6, u" "_s, 10, 0, 0, 0), addition(7, u"صفر"_s, 0, 0, 0, 0),
                                            addition(8, u"بیمه"_s, 0, 0, 2.5, 0)};
        const StockCountValuation::Totals t =
            StockCountValuation::PRO_FeeFinal(rows, additions, c.discount01, c.discount02);
        EXPECT_EQ(t.S, 4080);
        // V adds the row values before discount and tax, 1000 + 3090, while S adds the row finals.
        EXPECT_EQ(t.V, 4090);
        EXPECT_EQ(t.taxTotal, 90);
        EXPECT_EQ(t.additions, 408 + 50);
        EXPECT_EQ(t.deductions, 102);
        ASSERT_EQ(additions.size(), 2);
        EXPECT_EQ(additions.at(0).Fee_CentPlus, 408);
        EXPECT_EQ(additions.at(1).AllFeeMinus, 102);
        // In the first case 99 % of 4080 is 4039.2, so P is 4039 and the payable comes to −603: it
        // may fall below 0.
        const std::array<qint64, 4> got{t.D1, t.P, t.discountTotal, t.payable};
        EXPECT_EQ(got, c.expected);
    }
}

} // namespace
