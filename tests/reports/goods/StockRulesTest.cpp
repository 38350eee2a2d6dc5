/*
 * Checks the calculation and display rules of the stock reports without a window or a database.
 * Each table-driven test lists inputs beside the expected result and runs them through one rule:
 * the value figures, the sign filter or the marking of cells. Two further tests pass a small row
 * set through the code that adds the figures and through the code that renames columns for the
 * print template.
 */
#include "reports/goods/StockPrintRows.h"
#include "reports/goods/StockRowRules.h"
#include "reports/goods/StockValueFigures.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/report/ReportTable.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using StockRowRules::Sign;

// The inputs are, in order, the average fee, the last purchase price, two price levels and the
// stock. The average-fee value is rounded to a whole number with halves going to the even
// neighbour, while the price values are truncated after multiplying. So 1000.5 × 3 = 3001.5 gives
// 3002, but 999 × 2.5 = 2497.5 gives 2497.
TEST(StockValueFiguresTest, EachValueFollowsItsRoundingRule)
{
    struct Case
    {
        StockValueFigures::Inputs in;
        QVariant allFeeRow, allLastFeeBuy, allFeeLv01, allFeeLv02;
    };
    const QList<Case> cases{
        // 3001.5 goes to the even neighbour; 999 × 2.5 drops its half.
        {{1000.5, 0, 0, 0, 3}, 3002.0, qint64(0), qint64(0), qint64(0)},
        {{0, 0, 999, 999, 2.5}, 0.0, qint64(0), qint64(2497), qint64(2497)},
        {{1000.5, 1000.5, 0, 0, 1}, 1000.0, qint64(1000), qint64(0), qint64(0)},
        // The last purchase price is first taken to a whole rial (1001.5 to
        // 1002), then multiplied and truncated: 1002 × 1.5 = 1503.
        {{0, 1001.5, 0, 0, 1.5}, 0.0, qint64(1503), qint64(0), qint64(0)},
        // Negative stock truncates toward zero.
        {{10.25, 0, 999, 7, -2.5}, -26.0, qint64(0), qint64(-2497), qint64(-17)},
        // A product past 64 bits leaves its cell empty.
        {{0, 0, 9000000000000000000LL, 1, 10}, 0.0, qint64(0), QVariant(), qint64(10)},
    };
    for (const Case &c : cases) {
        // Names the stock of the failing case, since the loop would otherwise report the same
        // source line for each of them.
        SCOPED_TRACE(c.in.stock);
        const StockValueFigures::Figures f = StockValueFigures::of(c.in);
        EXPECT_EQ(f.AllFeeRow, c.allFeeRow);
        EXPECT_EQ(f.AllLastFeeBuy, c.allLastFeeBuy);
        EXPECT_EQ(f.AllFeeLv01, c.allFeeLv01);
        EXPECT_EQ(f.AllFeeLv02, c.allFeeLv02);
    }
}

TEST(StockValueFiguresTest, TheRowsGetTheFourColumnsAfterTheirOwn)
{
    // Six input columns, so the four added ones start at index 6, where mid(6) cuts below.
    DataSet rows({u"ID"_s, u"AvgFee_Float"_s, u"LastFeeBuy"_s, u"FeeLv01"_s, u"FeeLv02"_s, u"ValuesUnit01_InDate"_s});
    rows.appendRow({1, 1000.5, 10.0, 999, 5, 3.0});
    const DataSet out = StockValueFigures::withFigures(rows);
    EXPECT_EQ(out.fieldNames().mid(6), StockValueFigures::columns());
    const QVariantList row = out.allRows().at(0);
    // With a stock of 3: 1000.5 × 3 is rounded to 3002, 10 × 3 = 30, 999 × 3 = 2997 and 5 × 3 =
    // 15. The order must match columns(), or values would stand under the wrong headings.
    EXPECT_EQ(row.mid(6), (QVariantList{3002.0, qint64(30), qint64(2997), qint64(15)}));
}

// A row must pass two conditions: SubStuff 1, an item and not a group, and a stock that fits the
// sign. Groups are dropped even under All, as with stock 5. Zero belongs to neither UpZero nor
// DownZero, and 0.5 already counts as above zero.
TEST(StockRowRulesTest, TheStockFilterKeepsItemRowsOfTheChosenSign)
{
    struct Case
    {
        Sign sign;
        int subStuff;
        double stock;
        bool kept;
    };
    const QList<Case> cases{{Sign::All, 1, -3, true},     {Sign::All, 2, 5, false},   {Sign::Zero, 1, 0, true},
                            {Sign::Zero, 1, 0.5, false},  {Sign::UpZero, 1, 0.5, true}, {Sign::UpZero, 1, 0, false},
                            {Sign::DownZero, 1, -0.1, true}, {Sign::DownZero, 1, 0, false},
                            {Sign::DownZero, 2, -1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.sign));
        EXPECT_EQ(StockRowRules::keeps(c.sign, c.subStuff, c.stock), c.kept);
    }
    EXPECT_EQ(StockRowRules::sheetSuffixOf(Sign::All), u"All"_s);
    EXPECT_EQ(StockRowRules::sheetSuffixOf(Sign::DownZero), u"DownZero"_s);
    EXPECT_EQ(StockRowRules::captionOf(Sign::UpZero), u"بیشتر از صفر"_s);
}

// The limits are inclusive: with minimum and maximum both 5, a stock of 5 marks nothing, 4 marks
// the minimum cell alone and 6 the maximum cell alone. A negative stock marks the column of its
// own unit, not the other unit or the name. Rows whose first value is 2 are services and stay
// unmarked in the same situations.
TEST(StockRowRulesTest, GoodsOutsideTheirLimitsStandOutServicesNever)
{
    struct Case
    {
        StockRowRules::Row row;
        QString field;
        bool marked;
    };
    const QList<Case> cases{
        {{1, 5, 1, 5, 5}, u"MinStoreUnit01"_s, false},
        {{1, 5, 1, 5, 5}, u"MaxStoreUnit01"_s, false},
        {{1, 4, 1, 5, 5}, u"MinStoreUnit01"_s, true},
        {{1, 4, 1, 5, 5}, u"MaxStoreUnit01"_s, false},
        {{1, 6, 1, 5, 5}, u"MaxStoreUnit01"_s, true},
        {{1, 6, 1, 5, 5}, u"MinStoreUnit01"_s, false},
        {{1, -2, 1, 0, 10}, u"ValuesUnit01_InDate"_s, true},
        {{1, 2, -1, 0, 10}, u"ValuesUnit02_InDate"_s, true},
        {{1, -2, 1, 0, 10}, u"ValuesUnit02_InDate"_s, false},
        {{1, -2, -1, 0, 10}, u"name"_s, false},
        {{2, -2, -1, 5, 5}, u"ValuesUnit01_InDate"_s, false},
        {{2, 4, 1, 5, 5}, u"MinStoreUnit01"_s, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field.toStdString() + " " + std::to_string(c.row.stock01));
        EXPECT_EQ(StockRowRules::marked(c.field, c.row), c.marked);
    }
}

// The print template reads the stock rows under its own column names.
TEST(StockPrintRowsTest, TheTemplatesNamesReadTheReportsColumns)
{
    // Five of the six columns change their name for the template, for example ValuesUnit01_InDate
    // to RemainUnit01; shakhes keeps its own. The template finds its data by these names, so a
    // renamed column here would break existing print layouts.
    DataSet rows({u"shakhes"_s, u"name"_s, u"NmUnit01"_s, u"ValuesUnit01_InDate"_s, u"AvgFee_Float"_s, u"AllFeeRow"_s});
    rows.appendRow({1101, u"چای"_s, u"کیلو"_s, 7.5, 1500.25, 11252.0});
    MemoryTable table;
    table.load(rows);
    const ReportTable printed = StockPrintRows::of(table);
    const QList<std::pair<const char *, QVariant>> expected{
        {"shakhes", 1101},       {"NameStuff", u"چای"_s}, {"NameUnit01", u"کیلو"_s},
        {"RemainUnit01", 7.5}, {"AvgFee", 1500.25},     {"RemainRowFee", 11252.0}};
    // Stops the test if no row came through, because the loop below reads row 0.
    ASSERT_EQ(printed.rowCount(), 1);
    for (const auto &[column, value] : expected)
        EXPECT_EQ(printed.value(0, printed.columnIndex(QString::fromLatin1(column))), value) << column;
}

} // namespace
