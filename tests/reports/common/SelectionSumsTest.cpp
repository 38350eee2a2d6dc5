/*
 * Checks the totals of selected table rows: their count, debit and credit sums, the size of the
 * difference and the text for the larger side. The sums are gathered in one pass over the given
 * positions, and difference and side are then asked of the result.
 */
#include "reports/common/SelectionSums.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(SelectionSums, CountSumsSideAndDifferenceOfTheSelectedRows)
{
    MemoryTable t;
    t.load(DataSet({u"RialBed"_s, u"RialBes"_s}, {{qint64(500), qint64(0)},
                                                  {qint64(0), qint64(200)},
                                                  {qint64(0), qint64(300)},
                                                  {qint64(7000000000000), qint64(0)}}));
    struct Case
    {
        QList<int> rows;
        int count;
        qint64 debit, credit, difference;
        QString side;
    };
    // Positions count from 0. Rows 1 and 2 have only credits, 200 + 300 = 500; the difference
    // carries no sign, so side tells the direction. Equal sums give "--", as does an empty
    // selection. Position 9 lies beyond the four rows and is left out of the count as well.
    const QList<Case> cases{{{0, 1}, 2, 500, 200, 300, u"بد"_s},
                            {{1, 2}, 2, 0, 500, 500, u"بس"_s},
                            {{0, 1, 2}, 3, 500, 500, 0, u"--"_s},
                            {{3}, 1, 7000000000000, 0, 7000000000000, u"بد"_s},
                            {{}, 0, 0, 0, 0, u"--"_s},
                            {{9}, 0, 0, 0, 0, u"--"_s}};
    for (const Case &c : cases) {
        const SelectionSums s = SelectionSums::of(t, c.rows);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.debit, c.debit);
        EXPECT_EQ(s.credit, c.credit);
        EXPECT_EQ(s.difference(), c.difference);
        EXPECT_EQ(s.side(), c.side);
    }
}

TEST(SelectionSums, ASumPast64BitsIsRefused)
{
    MemoryTable t;
    const qint64 max = std::numeric_limits<qint64>::max();
    t.load(DataSet({u"RialBed"_s, u"RialBes"_s}, {{max, qint64(0)}, {qint64(1), qint64(0)}}));
    // The debits alone overflow here: the largest 64-bit value plus 1 must throw instead of
    // turning negative.
    EXPECT_THROW(SelectionSums::of(t, {0, 1}), AmountOutOfRange);
}

} // namespace
