#include "invoices/orders/OrderAmounts.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Row = OrderAmounts::Row;
using Addition = OrderAmounts::Addition;

Row row(qint64 stuff, double parts, qint64 fee, qint64 feeOut, double ratio = 0, double wholes = 0)
{
    Row r;
    r.idStuff = stuff;
    r.valueUnit01 = parts;
    r.fee = fee;
    r.feeOut = feeOut;
    r.respectUnit = ratio;
    r.valueUnit02 = wholes;
    return r;
}

Addition addition(qint64 account, const QString &desc, double plusCent, qint64 plusFee, double minusCent,
                  qint64 minusFee)
{
    Addition a;
    a.idAcc = account;
    a.rowDesc = desc;
    a.plusCent = plusCent;
    a.plusFee = plusFee;
    a.minusCent = minusCent;
    a.minusFee = minusFee;
    return a;
}

// Row amounts go to the nearest rial and a half to the even neighbour, for
// the buy and the sale side alike; rows without goods, without quantity or
// with a negative buy price have none.
TEST(OrderAmountsTest, RowAmountsRoundHalfToEven)
{
    struct Case
    {
        const char *what;
        Row in;
        qint64 buy;
        qint64 sale;
        double wholes;
    } cases[] = {
        {"0.5 rounds to 0", row(7, 0.5, 1, 3), 0, 2, 0},
        {"1.5 rounds to 2", row(7, 1.5, 1, 1), 2, 2, 0},
        {"2.5 rounds to 2", row(7, 2.5, 1, 3), 2, 8, 0},
        {"0.1 x 25 is 2.5, not 2.5000001", row(7, 0.1, 25, 35), 2, 4, 0},
        {"wholes from parts and ratio", row(7, 12, 1000, 1200, 6), 12000, 14400, 2},
        {"a ratio of 0 keeps the wholes", row(7, 12, 1000, 1200, 0, 3), 12000, 14400, 3},
        {"no goods: no amounts, no wholes", row(0, 12, 1000, 1200, 6, 3), 0, 0, 0},
        {"quantity 0", row(7, 0, 1000, 1200), 0, 0, 0},
        {"negative buy price", row(7, 5, -1, 1200), 0, 0, 0},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(OrderAmounts::computeRow(c.in));
        EXPECT_EQ(c.in.feeTrueRow, c.buy);
        EXPECT_EQ(c.in.finalFeeRow, c.buy);
        EXPECT_EQ(c.in.feeOutTrueRow, c.sale);
        EXPECT_DOUBLE_EQ(c.in.valueUnit02, c.wholes);
    }
}

// Percentages of both kinds are taken of the rows' sum and rounded half to
// even; rows without an account or a description, or adding and deducting
// nothing, are dropped; the payable amount is the rows plus additions less
// deductions.
TEST(OrderAmountsTest, AdditionsArePercentsOfTheRowsSum)
{
    QList<Row> rows{row(7, 1, 1000, 1100), row(8, 0.5, 100, 0)};   // 1000 + 50
    QList<Addition> additions{addition(31, QStringLiteral("حمل"), 5, 0, 0, 0),            // 52.5 -> 52
                              addition(32, QStringLiteral("تخفیف"), 0, 0, 15, 10),        // 157.5 -> 158, + 10
                              addition(0, QStringLiteral("بی حساب"), 10, 0, 0, 0),
                              addition(33, QStringLiteral("  "), 10, 0, 0, 0),
                              addition(34, QStringLiteral("خالی"), 0, 0, 0, 0)};
    const std::optional<OrderAmounts::Totals> t = OrderAmounts::totals(rows, additions);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->feeGrid, 1050);
    EXPECT_EQ(t->feeSaleTrue, 1050);
    EXPECT_EQ(t->feeOutGrid, 1100);
    EXPECT_EQ(t->feeFinalThisPage, 1050);
    ASSERT_EQ(additions.size(), 2);
    EXPECT_EQ(additions.at(0).feeCentPlus, 52);
    EXPECT_EQ(additions.at(1).feeCentMinus, 158);
    EXPECT_EQ(additions.at(1).allFeeMinus, 168);
    EXPECT_EQ(t->feeAllPluss, 52);
    EXPECT_EQ(t->feeAllMinus, 168);
    EXPECT_EQ(t->feeFinalForPayment, 1050 + 52 - 168);
}

// An amount past 64 bits refuses the order instead of wrapping.
TEST(OrderAmountsTest, AmountsPast64BitsAreRefused)
{
    const qint64 big = std::numeric_limits<qint64>::max() / 2 + 1;
    QList<Addition> none;
    QList<Row> overflowingRow{row(7, 3, big, 0)};
    EXPECT_FALSE(OrderAmounts::totals(overflowingRow, none));
    QList<Row> overflowingSum{row(7, 1, big, 0), row(8, 1, big, 0)};
    EXPECT_FALSE(OrderAmounts::totals(overflowingSum, none));
    QList<Row> fine{row(7, 1, big, 0)};
    QList<Addition> overflowingAddition{addition(31, QStringLiteral("حمل"), 0, big, 0, 0)};
    EXPECT_FALSE(OrderAmounts::totals(fine, overflowingAddition));
}

} // namespace
