/*
 * Checks the voucher's arithmetic and the grid's Enter key rules on small in-memory tables, with
 * no form or database. Each test builds its rows with rowsOf and hands the table to
 * VoucherBalance, which totals it, or to VoucherRowRules, which picks the next cell or changes the
 * current row; the digit rules take bare numbers.
 */
#include "accounts/VoucherBalance.h"
#include "accounts/VoucherRowRules.h"
#include "platform/data/MemoryTable.h"

#include <gtest/gtest.h>
#include <limits>
#include <memory>

namespace {

// Rows are matched to these names by position, so each row list must give account, description,
// debit, credit and unit in this order.
const QStringList kFields{QStringLiteral("Shakhes"), QStringLiteral("RowDesc"), QStringLiteral("RialBed"),
                          QStringLiteral("RialBes"), QStringLiteral("InpUnit_Code")};

std::unique_ptr<MemoryTable> rowsOf(const QVector<QVariantList> &rows)
{
    auto t = std::make_unique<MemoryTable>();
    t->load(DataSet(kFields, rows));
    return t;
}

} // namespace

// The balance rule as a table: debit and credit totals, the unbalanced
// switch, and whether the voucher may be saved.
TEST(VoucherBalanceTest, BalanceRuleTable)
{
    struct Case
    {
        qint64 debit, credit;
        bool ticked, saves;
    };
    // Equal totals above zero save either way, and unequal ones such as 700 / 500 only when
    // ticked. With both totals zero the voucher is refused even when ticked.
    const Case cases[] = {
        {1000, 1000, false, true}, {1000, 1000, true, true}, {1000, 0, true, true},  {1000, 0, false, false},
        {0, 1000, true, true},     {0, 0, true, false},      {0, 0, false, false},   {700, 500, false, false},
        {700, 500, true, true},
    };
    for (const Case &c : cases) {
        const auto t = rowsOf({{101, QStringLiteral("a"), c.debit, 0, 0}, {201, QStringLiteral("b"), 0, c.credit, 0}});
        const VoucherBalance b = VoucherBalance::of(*t);
        EXPECT_EQ(b.maySave(c.ticked), c.saves) << c.debit << " / " << c.credit << " ticked " << c.ticked;
    }
}

TEST(VoucherBalanceTest, TotalsSideAndOverflow)
{
    const auto t = rowsOf({{101, QStringLiteral("a"), 1500, 0, 0}, {201, QStringLiteral("b"), 0, 1000, 0}});
    VoucherBalance b = VoucherBalance::of(*t);
    EXPECT_EQ(b.difference(), 500);
    EXPECT_EQ(b.side(), QStringLiteral("بد"));
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    // Each amount fits in 64 bits and only their sum does not, so the overflow has to be caught
    // while adding.
    const auto huge = rowsOf({{101, QStringLiteral("a"), max, 0, 0}, {101, QStringLiteral("a"), max, 0, 0},
                              {201, QStringLiteral("b"), 0, 1, 0}});
    b = VoucherBalance::of(*huge);
    EXPECT_TRUE(b.overflow);
    EXPECT_FALSE(b.maySave(true)) << "a total past 64 bits never saves";
}

TEST(VoucherRowRulesTest, PlusMultipliesUpToTheLimitAndDigitsNeverWrap)
{
    EXPECT_EQ(VoucherRowRules::timesThousand(50), 50000);
    EXPECT_EQ(VoucherRowRules::timesThousand(999'999'999), 999'999'999'000);
    // The product would still fit in 64 bits; the refusal comes from the rule's own limit on the
    // amount, 999,999,999.
    EXPECT_FALSE(VoucherRowRules::timesThousand(1'000'000'000));
    EXPECT_EQ(VoucherRowRules::withDigit(5, 0), 50);
    // max / 10 is 922337203685477580. Ten times that still fits, but adding 9 gives ...5809, past
    // the maximum of ...5807.
    EXPECT_FALSE(VoucherRowRules::withDigit(std::numeric_limits<qint64>::max() / 10, 9));
}

TEST(VoucherRowRulesTest, EnterWalkTable)
{
    using Go = VoucherRowRules::Go;
    struct Case
    {
        qint64 shakhes;
        const char *desc;
        qint64 debit;
        int column;
        // Passed in beside the row: whether the cell being left holds a value.
        bool filled;
        bool costShown;
        Go go;
        // Only meaningful for Go::Column; the other outcomes leave it 0.
        int to;
    };
    const Case cases[] = {
        {101, "x", 0, 1, true, true, Go::Column, 3},       // filled account jumps to the description
        {0, "", 0, 1, false, true, Go::AccountPicker, 0},  // empty account opens the picker
        {101, "", 0, 3, false, true, Go::Descriptions, 0}, // empty description lists this voucher's
        {101, "x", 0, 4, false, true, Go::Column, 5},      // empty debit passes to the credit
        {101, "x", 0, 5, false, true, Go::Column, 4},      // empty credit, no debit: back to the debit
        {101, "x", 900, 5, false, true, Go::Column, 6},    // empty credit after a debit: the cost centre
        {101, "x", 900, 5, false, false, Go::Column, 8},   // ... or the project when it is hidden
        {101, "", 900, 4, true, true, Go::Column, 1},      // incomplete row goes back to the account
        {101, "x", 0, 8, false, true, Go::NextRow, 0},     // empty project: the next row
    };
    for (const Case &c : cases) {
        const auto t = rowsOf({{c.shakhes, QString::fromUtf8(c.desc), c.debit, 0, 0}});
        const auto step = VoucherRowRules::afterEnter(*t, c.column, c.filled, {c.costShown, true});
        EXPECT_EQ(step.go, c.go) << "column " << c.column;
        EXPECT_EQ(step.column, c.to) << "column " << c.column;
    }
}

TEST(VoucherRowRulesTest, DifferenceMovesIntoTheCurrentRow)
{
    struct Case
    {
        qint64 debit, credit, rowBed, rowBes;
    };
    for (const Case &c : {Case{1500, 1000, 0, 500}, Case{1000, 1500, 500, 0}, Case{1000, 1000, 0, 0}}) {
        // The current row's own 77 must stay out of the totals and be replaced. For 1500 / 1000
        // the row ends with credit 500 and debit 0, not 577; for equal totals both sides become 0.
        const auto t = rowsOf({{101, QStringLiteral("a"), c.debit, 0, 0}, {201, QStringLiteral("b"), 0, c.credit, 0},
                               {301, QStringLiteral("c"), 77, 0, 0}});
        // The difference goes into the row under the cursor, so the cursor must stand on 301
        // first.
        t->Last();
        VoucherRowRules::moveDifference(*t);
        EXPECT_EQ(t->value(QStringLiteral("RialBed")).toLongLong(), c.rowBed);
        EXPECT_EQ(t->value(QStringLiteral("RialBes")).toLongLong(), c.rowBes);
    }
}
