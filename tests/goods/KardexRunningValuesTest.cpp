/*
 * Checks the moving-average arithmetic of KardexRunningValues::over on hand-built rows, with no
 * database behind it. Small builder functions turn a quantity and a fee into Facts, and a table
 * pairs each row with the figures expected right after it. The rows of a sequence run through one
 * call, so every expected figure depends on the rows before it and their order matters. A second
 * test follows the unit cost shown for issues.
 */
#include "goods/kardex/KardexRunningValues.h"

#include <gtest/gtest.h>

namespace {

using Facts = KardexRunningValues::Facts;

constexpr int kSale = 6;
constexpr int kPurchase = 7;
constexpr int kSalesReturn = 15;
constexpr int kPurchaseReturn = 16;
// Made and consumed rows share this kind; the CostRule and the quantity's side tell them apart.
constexpr int kProduction = 67002;
constexpr int kPostingStoreReceipt = 601722;
constexpr int kStoreReceipt = 601720;
constexpr int kOwnFeeIn = 1;    // CostRule of a made row
constexpr int kOwnFeeOut = 4;   // CostRule of a consumed component
constexpr int kGiven = 5;   // CostRule of a balance brought forward or a transfer's destination

Facts receipt(double quantity, double fee) { return {kPurchase, quantity, 0, fee, 0, 0, 0}; }
// The 9999 is a price that must not leak into the figures: a sale goes out at the running average.
Facts sale(double quantity) { return {kSale, 0, quantity, 0, 9999, 0, 0}; }
Facts purchaseReturn(double quantity, double fee) { return {kPurchaseReturn, 0, quantity, 0, fee, 0, 0}; }
// Rows whose price is no cost: they come back at the average.
Facts salesReturn(double quantity, double price) { return {kSalesReturn, quantity, 0, price, 0, 0, 0}; }
Facts storeReceipt(double quantity, double price) { return {kPostingStoreReceipt, quantity, 0, price, 0, 0, 0}; }
// Unlike the posting receipt above, this one enters at its own fee.
Facts plainStoreReceipt(double quantity, double fee) { return {kStoreReceipt, quantity, 0, fee, 0, 0, 0}; }
Facts made(double quantity, double fee) { return {kProduction, quantity, 0, fee, 0, kOwnFeeIn, 0}; }
Facts consumed(double quantity, double fee) { return {kProduction, 0, quantity, 0, fee, kOwnFeeOut, 0}; }
// The sign of the quantity picks the side, and the side holds its magnitude, while the value keeps
// its own sign: brought(-2, -500) has 2 going out and a value of -500.
Facts brought(double quantity, qint64 value)
{
    return {0, quantity > 0 ? quantity : 0, quantity < 0 ? -quantity : 0, 0, 0, kGiven, value};
}

struct Step
{
    Facts row;
    double remainQuantity;
    double remainValue;
    double average;
    // Stays 0 for incoming rows and for a balance brought forward below zero.
    double outValue;
};

struct Sequence
{
    const char *what;
    QList<Step> steps;
};

// Quantity, value and average after each row, and each issue's value, by
// the moving-average rule the stock recomputation keeps.
TEST(KardexRunningValuesTest, RowSequencesCarryQuantityValueAndAverage)
{
    // Averages are rounded to four decimals, so 5000 / 3 is expected as exactly 1666.6667. Values
    // are whole, but the rounding depends on the row: 0.5 x 1001.5 = 500.75 enters as 500 for a
    // purchase and as 501 for a plain store receipt, while production takes 2000.5 to 2000. At or
    // below zero stock the average is 0 but the value is carried on: -300 left at -3, plus 5 x
    // 600, gives 2700 over 2, or 1350.
    const Sequence sequences[] = {
        {"first row an issue starts below zero at cost 0",
         {{sale(2), -2, 0, 0, 0}, {receipt(5, 1000), 3, 5000, 1666.6667, 0}}},
        {"a purchase return goes out at its own OutedFee and moves the average",
         {{receipt(10, 1000), 10, 10000, 1000, 0},
          {purchaseReturn(2, 1300), 8, 7400, 925, 2600},
          {sale(3), 5, 4625, 925, 2775}}},
        {"to zero, below and back: the average restarts from the remaining value",
         {{receipt(4, 500), 4, 2000, 500, 0},
          {sale(4), 0, 0, 0, 2000},
          {sale(2), -2, 0, 0, 0},
          {purchaseReturn(1, 300), -3, -300, 0, 300},
          {receipt(5, 600), 2, 2700, 1350, 0}}},
        {"a balance brought forward comes in at its value",
         {{brought(3, 3100), 3, 3100, 1033.3333, 0}, {sale(1), 2, 2067, 1033.5, 1033}}},
        {"a balance brought forward below zero",
         {{brought(-2, -500), -2, -500, 0, 0}, {receipt(4, 1000), 2, 3500, 1750, 0}}},
        {"quantities and averages to four decimals",
         {{receipt(3, 1000), 3, 3000, 1000, 0},
          {sale(0.5), 2.5, 2500, 1000, 500},
          {plainStoreReceipt(0.5, 1001.5), 3, 3001, 1000.3333, 0}}},
        {"a purchase and its return drop a fraction of a rial, as their vouchers drop it",
         {{receipt(0.5, 1001.5), 0.5, 500, 1000, 0}, {purchaseReturn(0.25, 1001.5), 0.25, 250, 1000, 250}}},
        {"production fees keep their decimals: 4 x 2,000.25 and 2 x 1,000.5, each rounded once",
         {{made(4, 2000.25), 4, 8001, 2000.25, 0}, {consumed(2, 1000.5), 2, 6000, 3000, 2001}}},
        {"a production's half rial goes to the even rial, as its voucher's",
         {{made(1, 2000.5), 1, 2000, 2000, 0}, {consumed(1, 0.5), 0, 2000, 0, 0}}},
        {"a sales return and a posting store receipt come back at the average, not at their price",
         {{receipt(4, 250), 4, 1000, 250, 0},
          {salesReturn(1, 400), 5, 1250, 250, 0},
          {storeReceipt(2, 900), 7, 1750, 250, 0}}},
    };
    for (const Sequence &s : sequences) {
        QList<Facts> rows;
        for (const Step &step : s.steps)
            rows << step.row;
        const QList<KardexRunningValues::Figures> figures = KardexRunningValues::over(rows);
        // Stops the test on a length mismatch, since the loop below indexes both lists by the same
        // row.
        ASSERT_EQ(figures.size(), s.steps.size()) << s.what;
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const Step &e = s.steps.at(i);
            const KardexRunningValues::Figures &f = figures.at(i);
            EXPECT_DOUBLE_EQ(f.RemainUnit01, e.remainQuantity) << s.what << ", row " << i;
            EXPECT_DOUBLE_EQ(f.RemainRowFee, e.remainValue) << s.what << ", row " << i;
            EXPECT_DOUBLE_EQ(f.AvgFee, e.average) << s.what << ", row " << i;
            EXPECT_DOUBLE_EQ(f.OutRowFee, e.outValue) << s.what << ", row " << i;
        }
    }
}

// The out-cost column shows the unit cost each issue went out at: the
// average before it, a purchase return's own fee, 0 at zero stock.
TEST(KardexRunningValuesTest, OutFeeIsTheAverageBeforeTheIssueOrTheReturnsOwnFee)
{
    // The receipt leaves 1000 over 4, and the sale takes 250, leaving 750 over 3. The return takes
    // its own 400, so 350 over 2 makes the next sale cost 175. That sale empties the stock, and
    // the last one goes out at 0.
    const auto figures = KardexRunningValues::over(
        {receipt(4, 250), sale(1), purchaseReturn(1, 400), sale(2), sale(1)});
    const double outFees[] = {0, 250, 400, 175, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(figures.at(i).OutFee, outFees[i]) << "row " << i;
    EXPECT_DOUBLE_EQ(figures.at(0).InpRowFee, 1000);
}

} // namespace
