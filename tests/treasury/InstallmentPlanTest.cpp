/*
 * Checks how a settlement amount is split into monthly installment rows, and how paid cheque lines
 * are given leaves from a list of free ones. The plan tests feed text edits to build, which reads
 * its calendar through a date object with fixed answers, then compare the returned rows and the
 * rewritten edits. Profit, its inverse and the status test are exercised as static calls without
 * dates, and the leaf test works on an in-memory data set.
 */
#include "shared/SolarDateProcedures.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementLineRules.h"

#include "platform/data/DataSet.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Today is 1403/05/10; failed date tests are counted, no box is shown.
class PlanDates : public SolarDateProcedures
{
public:
    int refusals = 0;

protected:
    // Fixed dates keep the results independent of the clock and of a stored period.
    QString todaySolar() const override { return u"1403/05/10"_s; }
    QString periodStartDate() const override { return u"1403/01/01"_s; }
    QString periodEndDate() const override { return u"1403/12/30"_s; }
    // Counts the message and answers 1 at once, so no test waits for a user.
    int showMessage(const QString &, const QString &, const QString &, int) override
    {
        ++refusals;
        return 1;
    }
    void reportError(const QString &, const QString &) override { ++refusals; }
};

struct PlanCase
{
    const char *name;
    QString amount, count, percent, firstDue;
    QList<qint64> fees;
    // Left empty when a case checks only the amounts; the due dates are then not compared.
    QStringList dates;
};

TEST(InstallmentPlanTest, BuildsRowsWithTheRemainderOnTheFirstAndMonthlyDueDates)
{
    // Profit is principal × percent × count / 100, so the first case gives 60,000 and a total of
    // 1,060,000: three parts of 353,333 and 1 left over, which goes on the first row. A slash is
    // read as a decimal mark, so 2/5 means 2.5%. Day 31 drops to 30 from month 7 on, and to 29 in
    // month 12 of 1402. Unusable input yields no rows.
    const QList<PlanCase> cases{
        {"profit 2%", u"1,000,000"_s, u"3"_s, u"2"_s, u"1403/01/15"_s, {353334, 353333, 353333},
         {u"1403/01/15"_s, u"1403/02/15"_s, u"1403/03/15"_s}},
        {"no profit", u"1000000"_s, u"3"_s, u"0"_s, u"1403/01/15"_s, {333334, 333333, 333333}, {}},
        {"profit equal to the principal", u"10"_s, u"4"_s, u"25"_s, u"1403/01/15"_s, {5, 5, 5, 5}, {}},
        {"Persian decimal mark", u"1000"_s, u"2"_s, u"2/5"_s, u"1403/01/15"_s, {525, 525}, {}},
        {"day 31 of month 6", u"900"_s, u"3"_s, u"0"_s, u"1403/06/31"_s, {300, 300, 300},
         {u"1403/06/31"_s, u"1403/07/30"_s, u"1403/08/30"_s}},
        {"end of a common year", u"200"_s, u"2"_s, u"0"_s, u"1402/11/30"_s, {100, 100},
         {u"1402/11/30"_s, u"1402/12/29"_s}},
        {"amount 0", u"0"_s, u"3"_s, u"2"_s, u"1403/01/15"_s, {}, {}},
        {"amount not a number", u"abc"_s, u"3"_s, u"2"_s, u"1403/01/15"_s, {}, {}},
        {"count 0", u"1000"_s, u"0"_s, u"2"_s, u"1403/01/15"_s, {}, {}},
        {"month 13", u"1000"_s, u"2"_s, u"2"_s, u"1403/13/01"_s, {}, {}},
    };
    for (const PlanCase &c : cases) {
        SCOPED_TRACE(c.name);
        PlanDates dates;
        // Made anew for each case because build rewrites the edits it is given.
        InstallmentPlan::Edits edits{c.amount, c.count, c.percent, c.firstDue};
        const QList<SettlementLine> rows = InstallmentPlan(dates).build(edits, {44, 9});
        QList<qint64> fees;
        QStringList due;
        for (const SettlementLine &row : rows) {
            fees << row.Fee;
            due << row.WorkDate;
            EXPECT_EQ(row.Id_Main, 44);
            EXPECT_EQ(row.Id_Acc, 9);
            EXPECT_EQ(row.Id_Status, 1);
        }
        EXPECT_EQ(fees, c.fees);
        if (!c.dates.isEmpty()) {
            EXPECT_EQ(due, c.dates);
        }
        // A refused plan has no first or last row to read.
        if (!rows.isEmpty()) {
            EXPECT_EQ(rows.first().Explanation, u" _قسط 1"_s);
            EXPECT_EQ(rows.last().Explanation, u" _قسط "_s + QString::number(rows.size()));
        }
    }
}

TEST(InstallmentPlanTest, WritesTheEditsBackNormalised)
{
    PlanDates dates;
    // A percent that is not a number counts as 0 and still gives a plan, whereas such an amount
    // gives none.
    InstallmentPlan::Edits edits{u"1000000"_s, u"03"_s, u"x"_s, u"1403/01/15"_s};
    EXPECT_EQ(InstallmentPlan(dates).build(edits, {}).size(), 3);
    EXPECT_EQ(edits.amount, u"1,000,000"_s);
    EXPECT_EQ(edits.count, u"3"_s);
    EXPECT_EQ(edits.percent, u"0"_s);
}

TEST(InstallmentPlanTest, ProfitRoundsHalvesToEvenAndReadsBackThePrincipal)
{
    struct Case
    {
        qint64 principal;
        const char *percent;
        quint16 count;
        qint64 profit;
    };
    // 5 at 50% is 2.5 and becomes 2, while 7 at 50% is 3.5 and becomes 4: a half goes to the even
    // neighbour.
    for (const Case &c : {Case{1000000, "2", 3, 60000}, Case{5, "50", 1, 2}, Case{7, "50", 1, 4},
                          Case{10, "25", 4, 10}, Case{1, "50", 1, 0}, Case{3, "50", 1, 2}}) {
        SCOPED_TRACE(c.principal);
        EXPECT_EQ(InstallmentPlan::profit(c.principal, InstallmentPlan::percentOf(QString::fromLatin1(c.percent)),
                                          c.count),
                  c.profit);
    }
    // Divides the profit back out: 1,060,000 / (1 + 2 × 3 / 100) = 1,000,000.
    EXPECT_EQ(InstallmentPlan::principalOf(1060000, 2, 3), 1000000);
    EXPECT_EQ(InstallmentPlan::principalOf(1000000, 0, 3), 1000000);
    EXPECT_EQ(InstallmentPlan::principalOf(20, 25, 4), 10);
}

TEST(InstallmentPlanTest, APaidRowIsMovedOn)
{
    SettlementLine open, paid;
    // Built rows carry status 1; a single row with status 2 is enough to mark the whole list.
    paid.Id_Status = 2;
    EXPECT_FALSE(InstallmentPlan::anyMovedOn({open, open}));
    EXPECT_TRUE(InstallmentPlan::anyMovedOn({open, paid}));
}

// The n-th paid cheque takes the n-th free leaf of its bank, the last one
// when there are fewer.
TEST(InstallmentPlanTest, PaidChequesTakeTheFreeLeavesInOrder)
{
    const DataSet leaves({u"Id"_s, u"SerialCheck"_s}, {{11, u"5001"_s}, {12, u"5002"_s}});
    const QStringList expected{u"5001"_s, u"5002"_s, u"5002"_s, u"5002"_s};
    // The position counts from 0, so 2 and 3 lie past the two leaves and both get 5002 with id 12.
    for (int at = 0; at < 4; ++at) {
        SettlementLine line;
        ASSERT_TRUE(SettlementLineRules::takeLeaf(line, at, 3, 1201, u"ملت"_s, leaves));
        EXPECT_EQ(line.ChekNumber, expected.at(at));
        EXPECT_EQ(line.IdCheckBook, at == 0 ? 11 : 12);
        EXPECT_EQ(line.IDAcc_Main, 3);
        EXPECT_EQ(line.AccDesc_Main, u"ملت"_s);
    }
    // With no free leaf the call returns false and leaves the cheque number empty.
    SettlementLine untouched;
    EXPECT_FALSE(SettlementLineRules::takeLeaf(untouched, 0, 3, 1201, u"ملت"_s, DataSet({u"Id"_s, u"SerialCheck"_s}, {})));
    EXPECT_TRUE(untouched.ChekNumber.isEmpty());
}

} // namespace
