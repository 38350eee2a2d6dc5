/*
 * Checks the running balance of debit and credit rows, first as a calculation over plain row
 * lists, then written into a table. The calculation returns signed amounts, while the table gets
 * the amount without its sign and a separate text for the side. Each balance depends on the rows
 * before it, so apply has to run again after every sort.
 */
#include "reports/common/RunningBalance.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

// A Row is debit, credit and restart key, in that order; balances holds one entry per row.
struct Case
{
    const char *what;
    QVector<RunningBalance::Row> rows;
    QVector<qint64> balances;
};

TEST(RunningBalance, CreditMinusDebitSoFarRestartingOnTheKey)
{
    // In the restart case key "a" gives -100, then -100 + 30 = -70. Key "b" begins again from
    // zero: 50, then 50 - 20 = 30.
    const QList<Case> cases{
        {"a debit", {{500, 0, {}}}, {-500}},
        {"a credit", {{0, 700, {}}}, {700}},
        {"debit then credit to zero and on", {{300, 0, {}}, {0, 300, {}}, {0, 40, {}}}, {-300, 0, 40}},
        {"a brought-forward row first, then rows", {{1000000, 0, {}}, {0, 400000, {}}}, {-1000000, -600000}},
        {"both sides on one row", {{100, 250, {}}}, {150}},
        {"restart on a new key", {{100, 0, u"a"_s}, {0, 30, u"a"_s}, {0, 50, u"b"_s}, {20, 0, u"b"_s}},
         {-100, -70, 50, 30}},
        {"no rows", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunningBalance::of(c.rows), c.balances);
    }
}

TEST(RunningBalance, ABalancePast64BitsIsRefusedNotWrapped)
{
    const qint64 max = std::numeric_limits<qint64>::max();
    // The first row brings the balance to the largest 64-bit value, so the second row's 1 is what
    // overflows.
    EXPECT_THROW(RunningBalance::of({{0, max, {}}, {0, 1, {}}}), AmountOutOfRange);
}

// The caller owns the returned table. The balance columns start as 0 and empty, so what the test
// reads there was written by apply.
MemoryTable *tableOf(const QVector<QVariantList> &rows)
{
    auto *table = new MemoryTable;
    table->load(DataSet({u"DocDate"_s, u"RialBed"_s, u"RialBes"_s, u"RemainFee"_s, u"RemainStr"_s}, rows));
    return table;
}

QStringList shown(const MemoryTable &t)
{
    QStringList out;
    // Reads by position and leaves the cursor alone; column 4 is the side and column 3 the amount.
    for (int pos = 0; pos < t.RecordCount(); ++pos)
        out << t.valueAt(pos, 4).toString() + u' ' + t.valueAt(pos, 3).toString();
    return out;
}

TEST(RunningBalance, TheTableShowsTheBalanceInItsOrderAndAgainAfterASort)
{
    std::unique_ptr<MemoryTable> t(tableOf({{u"1403/01/03"_s, qint64(0), qint64(200), qint64(0), QString()},
                                            {u"1403/01/01"_s, qint64(500), qint64(0), qint64(0), QString()},
                                            {u"1403/01/02"_s, qint64(0), qint64(300), qint64(0), QString()}}));
    EXPECT_EQ(RunningBalance::apply(*t, {}), 0);
    // In load order: 200 credit, then 200 - 500 = -300 shown as 300 on the debit side, then -300 +
    // 300 = 0, which has no side.
    EXPECT_EQ(shown(*t), (QStringList{u"بس 200"_s, u"بد 300"_s, u"-- 0"_s}));
    // Zero-padded year/month/day texts sort by date. The order becomes debit 500, credit 300,
    // credit 200, giving 500, 200 and 0.
    t->sortBy({{0, Qt::AscendingOrder}});
    EXPECT_EQ(RunningBalance::apply(*t, {}), 0);
    EXPECT_EQ(shown(*t), (QStringList{u"بد 500"_s, u"بد 200"_s, u"-- 0"_s}));
    t->sortBy({{0, Qt::DescendingOrder}});
    RunningBalance::apply(*t, {});
    EXPECT_EQ(shown(*t), (QStringList{u"بس 200"_s, u"بس 500"_s, u"-- 0"_s}));
}

} // namespace
