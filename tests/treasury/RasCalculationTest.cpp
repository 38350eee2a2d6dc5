/*
 * Checks how a list of amounts with due dates is reduced to one average date and one final amount.
 * Each row counts as its days from a base date weighted by its amount. Extra days then move the
 * average date to the final date, and a monthly percentage and a fixed extra amount are added to
 * the sum. The fixture tests go through one helper that passes the edits as typed text, against a
 * calendar fixed on one day. The last test calls the static percentage functions directly.
 */
#include "treasury/cheques/RasCalculation.h"

#include "platform/money/AmountOutOfRange.h"
#include "shared/SolarDateProcedures.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using Row = RasCalculation::Row;

namespace {

// Today is 1403/05/10; errors are recorded, no box is shown.
class FixedDay : public SolarDateProcedures
{
public:
    // Holds only the first text of each report; the second is dropped. It fills up over all runs
    // of one test.
    QStringList errors;

protected:
    // The final date falls back on this day when no row is valid, so that expected date depends on
    // it.
    QString todaySolar() const override { return u"1403/05/10"_s; }
    QString periodStartDate() const override { return u"1403/01/01"_s; }
    QString periodEndDate() const override { return u"1403/12/30"_s; }
    int showMessage(const QString &, const QString &, const QString &, int) override { return 1; }
    void reportError(const QString &englishError, const QString &) override { errors << englishError; }
};

// Invalid on two counts, the zero amount and the 1400/01/01 date; it survives only as the last
// row.
const Row kEntryRow{0, u"1400/01/01"_s};

class RasCalculationTest : public ::testing::Test
{
protected:
    RasCalculation::Result run(const QList<Row> &rows, const QString &base = u"1403/01/01"_s,
                               const QString &plusDay = u"0"_s, const QString &cent = u"0"_s,
                               const QString &num = u"0"_s)
    {
        // Each run gets a new calculation, so only the recorded errors carry over between two runs
        // in a test.
        RasCalculation ras(dates);
        return ras.PRO_CalculateGrid(rows, {base, plusDay, cent, num});
    }

    // GoogleTest builds a new fixture for each test, so the error list starts empty.
    FixedDay dates;
};

TEST_F(RasCalculationTest, WeightedAverageRoundsHalfDaysToEvenAndKeepsTheEntryRow)
{
    const auto r = run({{100, u"1403/01/11"_s}, {300, u"1403/01/21"_s}, kEntryRow});
    ASSERT_TRUE(r.computed);
    ASSERT_EQ(r.lines.size(), 3);
    // The base date itself is day 0, so 1403/01/11 is day 10.
    EXPECT_EQ(r.lines[0].Free4_IntCol01, 10);
    EXPECT_EQ(r.lines[0].Free4_BigintCol02, 100);
    EXPECT_EQ(r.lines[0].Date_Main, u"1403/01/11"_s);
    // S = 7000, F = 400: 17.5 days round to 18.
    EXPECT_EQ(r.lines[1].Free4_IntCol01, 20);
    // Amount and date on a line are running values: 100 + 300 here, and the average date of the
    // rows so far.
    EXPECT_EQ(r.lines[1].Free4_BigintCol02, 400);
    EXPECT_EQ(r.lines[1].Date_Main, u"1403/01/19"_s);
    EXPECT_FALSE(r.lines[2].valid);
    // The source is the row's index in the input list, which still identifies it after other rows
    // are dropped.
    EXPECT_EQ(r.lines[2].source, 2);
    EXPECT_EQ(r.averageDate, u"1403/01/19"_s);
    EXPECT_EQ(r.averageDays, 18);
    EXPECT_EQ(r.finalDate, u"1403/01/19"_s);
    EXPECT_EQ(r.finalFee, 400);
    EXPECT_EQ(r.difference, 0);

    // 16.5 days round down to 16, the even neighbour.
    const auto half = run({{100, u"1403/01/12"_s}, {100, u"1403/01/23"_s}});
    // (100 × 11 + 100 × 22) / 200 = 16.5.
    EXPECT_EQ(half.averageDays, 16);
    EXPECT_EQ(half.averageDate, u"1403/01/17"_s);
    EXPECT_TRUE(dates.errors.isEmpty()) << dates.errors.join(u'\n').toStdString();
}

TEST_F(RasCalculationTest, RowsBeforeTheBaseDateCountBackwardsAcrossAMonth)
{
    // Farvardin has 31 days: 1403/01/21 is 11 days before 1403/02/01.
    const auto r = run({{200, u"1403/01/21"_s}, {100, u"1403/02/04"_s}}, u"1403/02/01"_s);
    EXPECT_EQ(r.lines[0].Free4_IntCol01, -11);
    // (200 × -11 + 100 × 3) / 300 = -6.33 -> -6
    EXPECT_EQ(r.averageDays, -6);
    // Six days back from 1403/02/01 crosses into the 31-day month: 31 - 5 = 26.
    EXPECT_EQ(r.averageDate, u"1403/01/26"_s);
}

TEST_F(RasCalculationTest, InvalidRowsAreDroppedUnlessLast)
{
    struct Case
    {
        const char *what;
        QList<Row> rows;
        // Input indexes of the rows expected to remain, in order.
        QList<int> kept;
        QString average;
    };
    // In the first case the last row keeps its line, but its 50 must not pull the average away
    // from the 200 row's own date.
    const QList<Case> cases{
        {"placeholder date, zero amount and old date go; the last stays",
         {{100, u"1400/01/01"_s}, {0, u"1403/01/05"_s}, {200, u"1403/01/11"_s}, {50, u"1399/12/01"_s}},
         {2, 3}, u"1403/01/11"_s},
        {"a valid last row is simply counted",
         {{0, u"1403/01/05"_s}, {300, u"1403/01/03"_s}}, {1}, u"1403/01/03"_s},
        {"a date that is no calendar day goes",
         {{100, u"1403/13/40"_s}, {100, u"1403/01/09"_s}, kEntryRow}, {1, 2}, u"1403/01/09"_s},
        {"only the entry row", {kEntryRow}, {0}, QString()},
    };
    for (const Case &c : cases) {
        const auto r = run(c.rows);
        QList<int> kept;
        for (const auto &line : r.lines)
            kept << line.source;
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_EQ(r.averageDate, c.average) << c.what;
    }
    // Dropping a row is silent, even for the impossible date 1403/13/40.
    EXPECT_TRUE(dates.errors.isEmpty());
}

TEST_F(RasCalculationTest, ExtraDaysProfitAndAmount)
{
    const auto r = run({{1'000'000, u"1403/01/01"_s}, kEntryRow}, u"1403/01/01"_s, u"45"_s, u"2"_s, u"1,000"_s);
    EXPECT_EQ(r.averageDate, u"1403/01/01"_s);
    EXPECT_EQ(r.plusDay, 45);
    // 31 of the 45 days reach 1403/02/01 and the other 14 reach the 15th.
    EXPECT_EQ(r.finalDate, u"1403/02/15"_s);
    // 1,000,000 × 2% × 45 / 30 days = 30,000; the extra 1,000 is added separately.
    EXPECT_EQ(r.profit, 30'000);
    EXPECT_EQ(r.profitNum, 1'000);
    EXPECT_EQ(r.difference, 31'000);
    EXPECT_EQ(r.finalFee, 1'031'000);
    EXPECT_EQ(r.profitCentText, u"2"_s);
}

TEST_F(RasCalculationTest, WithNoValidRowTheFinalAmountIsTheExtraAmount)
{
    const auto r = run({kEntryRow}, u"1403/01/01"_s, u"3"_s, u"2"_s, u"5,000"_s);
    EXPECT_TRUE(r.averageDate.isEmpty());
    EXPECT_EQ(r.averageDays, 0);
    EXPECT_EQ(r.finalDate, u"1403/05/13"_s);  // today plus the extra days
    // The 2 percent has no sum to act on, so only the extra 5,000 remains.
    EXPECT_EQ(r.profit, 0);
    EXPECT_EQ(r.finalFee, 5'000);
    EXPECT_EQ(r.difference, 5'000);
}

TEST_F(RasCalculationTest, EditsThatAreNoNumbersCountAsZeroAndAShortBaseDateDoesNothing)
{
    // An edit is taken whole or not at all: "12a" gives 0, not 12.
    const auto r = run({{100, u"1403/01/11"_s}}, u"1403/01/01"_s, u"x1"_s, u"abc"_s, u"12a"_s);
    EXPECT_EQ(r.plusDay, 0);
    EXPECT_EQ(r.profitCentText, u"0"_s);
    EXPECT_EQ(r.profitNum, 0);
    EXPECT_EQ(r.finalFee, 100);
    EXPECT_EQ(r.finalDate, u"1403/01/11"_s);

    // Month and day need two digits; the result is then marked as not computed and no exception is
    // thrown.
    EXPECT_FALSE(run({{100, u"1403/01/11"_s}}, u"1403/1/1"_s).computed);
}

TEST_F(RasCalculationTest, SumsPastSixtyFourBitsAreRefused)
{
    // Fits by itself with 5 to spare, so adding the 10 of the second row, or the extra amount of
    // 100, passes the limit.
    const qint64 big = std::numeric_limits<qint64>::max() - 5;
    EXPECT_THROW(run({{big, u"1403/01/11"_s}, {10, u"1403/01/12"_s}}), AmountOutOfRange);
    EXPECT_THROW(run({{big, u"1403/01/11"_s}}, u"1403/01/01"_s, u"0"_s, u"0"_s, u"100"_s), AmountOutOfRange);
}

TEST(RasProfit, MonthlyPercentOverDaysHalfToEven)
{
    struct Case
    {
        qint64 sum;
        QString cent;
        int days;
        qint64 profit;
    };
    const QList<Case> cases{
        {1'000'000, u"2"_s, 45, 30'000},
        {1'000'000, u"1/5"_s, 30, 15'000},    // "/" is the decimal point typed
        {1'000'000, u"1.5"_s, 30, 15'000},
        {1'000'000, u"2"_s, -15, -10'000},    // a final date before the base date
        {1'000'000, u"0"_s, 45, 0},
        {1'000'000, u"-2"_s, 45, 0},
        {1'000'000, u"x"_s, 45, 0},
        {1, u"150"_s, 30, 2},                 // 1.5 -> 2
        {1, u"250"_s, 30, 2},                 // 2.5 -> 2
        {1, u"350"_s, 30, 4},                 // 3.5 -> 4
    };
    // The one-unit cases tell the rounding apart: 2.5 gives 2 here, where rounding halves up would
    // give 3.
    for (const Case &c : cases)
        EXPECT_EQ(RasCalculation::PRO_CaculateCent(c.sum, c.cent, c.days), c.profit)
            << c.sum << " " << c.cent.toStdString() << " " << c.days;
    // The percent text is brought to one form: no leading or trailing zeros, and a point for the
    // slash.
    EXPECT_EQ(RasCalculation::normalPercent(u"02"_s), u"2"_s);
    EXPECT_EQ(RasCalculation::normalPercent(u"1/50"_s), u"1.5"_s);
}

} // namespace
