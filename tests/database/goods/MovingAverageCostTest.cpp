#include "database/vocabulary/MovingAverageCost.h"

#include "platform/money/AmountOutOfRange.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

constexpr qint64 kUnit = MovingAverageCost::kQuantityScale;

enum class Move { Receive, ReceiveAtAverage, Issue, IssueAt };

struct Step
{
    const char *what;
    Move move;
    qint64 quantity;   // ten-thousandths
    qint64 fee;        // own fee where the move has one
    qint64 value;      // the movement's value
    qint64 remainQuantity;
    qint64 remainValue;
    double average;
};

qint64 apply(MovingAverageCost &cost, const Step &s)
{
    switch (s.move) {
    case Move::Receive:
        return cost.receive(s.quantity, s.fee);
    case Move::ReceiveAtAverage:
        return cost.receiveAtAverage(s.quantity);
    case Move::Issue:
        return cost.issue(s.quantity);
    case Move::IssueAt:
        return cost.issueAt(s.quantity, s.fee);
    }
    return 0;
}

// Worked by hand, one line after the other.
const Step kTable[] = {
    {"purchase 10 at 1,000", Move::Receive, 10 * kUnit, 1000, 10000, 10 * kUnit, 10000, 1000},
    {"purchase 5 at 1,300", Move::Receive, 5 * kUnit, 1300, 6500, 15 * kUnit, 16500, 1100},
    {"sale 6 at the average", Move::Issue, 6 * kUnit, 0, 6600, 9 * kUnit, 9900, 1100},
    {"purchase return 2 at its own 1,300", Move::IssueAt, 2 * kUnit, 1300, 2600, 7 * kUnit, 7300, 1042.8571},
    {"sales return 1 at 7,300 / 7 = 1,042.857", Move::ReceiveAtAverage, 1 * kUnit, 0, 1043, 8 * kUnit, 8343,
     1042.875},
    {"sale of the whole stock leaves no rial", Move::Issue, 8 * kUnit, 0, 8343, 0, 0, 0},
    {"sale at zero stock costs 0", Move::Issue, 2 * kUnit, 0, 0, -2 * kUnit, 0, 0},
    {"purchase return at negative stock keeps its own fee", Move::IssueAt, 1 * kUnit, 900, 900, -3 * kUnit, -900,
     0},
    {"purchase restarts from the remaining value", Move::Receive, 5 * kUnit, 1000, 5000, 2 * kUnit, 4100, 2050},
    {"sale 1", Move::Issue, 1 * kUnit, 0, 2050, 1 * kUnit, 2050, 2050},
    {"purchase 0.5 at 333: 166.5 rounds away from zero", Move::Receive, kUnit / 2, 333, 167, 15000, 2217,
     1478},
    {"sale 0.3: 2,217 x 0.3 / 1.5 = 443.4", Move::Issue, 3000, 0, 443, 12000, 1774, 1478.3333},
};

TEST(MovingAverageCost, FollowsTheHandWorkedTable)
{
    MovingAverageCost cost;
    for (const Step &s : kTable) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(apply(cost, s), s.value);
        EXPECT_EQ(cost.position().quantity, s.remainQuantity);
        EXPECT_EQ(cost.position().value, s.remainValue);
        EXPECT_DOUBLE_EQ(cost.average(), s.average);
    }
}

// Stock on hand worth less than nothing (a purchase return at its own fee
// took out more than the stock was worth) still moves at the average, and
// half a rial below zero rounds away from zero, as above it: never toward
// the larger figure, never cut off. 2 units worth -7 rials: one unit is
// worth -3.5, so -4.
TEST(MovingAverageCost, AValueBelowZeroRoundsAtTheAverageAwayFromZero)
{
    struct Case
    {
        const char *what;
        Move move;
        qint64 value;
        qint64 remainQuantity;
        qint64 remainValue;
        double average;
    };
    const Case cases[] = {
        {"sale 1 of 2 worth -7", Move::Issue, -4, 1 * kUnit, -3, -3},
        {"sales return 1 into 2 worth -7", Move::ReceiveAtAverage, -4, 3 * kUnit, -11, -3.6667},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MovingAverageCost cost(MovingAverageCost::Position{2 * kUnit, -7});
        EXPECT_EQ(apply(cost, Step{c.what, c.move, 1 * kUnit, 0, 0, 0, 0, 0}), c.value);
        EXPECT_EQ(cost.position().quantity, c.remainQuantity);
        EXPECT_EQ(cost.position().value, c.remainValue);
        EXPECT_DOUBLE_EQ(cost.average(), c.average);
    }
}

TEST(MovingAverageCost, QuantitiesAreReadToFourDecimals)
{
    EXPECT_EQ(MovingAverageCost::quantityOf(0.3), 3000);
    EXPECT_EQ(MovingAverageCost::quantityOf(2.675), 26750);
    EXPECT_EQ(MovingAverageCost::quantityOf(-1.00005), -10001);
    EXPECT_THROW(MovingAverageCost::quantityOf(std::numeric_limits<double>::quiet_NaN()), AmountOutOfRange);
}

TEST(MovingAverageCost, AValuePast64BitsIsRefusedNeverWrapped)
{
    MovingAverageCost cost;
    cost.receive(1000 * kUnit, std::numeric_limits<qint64>::max() / 1000);
    EXPECT_THROW(cost.receive(1000 * kUnit, std::numeric_limits<qint64>::max() / 1000), AmountOutOfRange);
    EXPECT_THROW(MovingAverageCost().receive(10 * kUnit, std::numeric_limits<qint64>::max()), AmountOutOfRange);
}

} // namespace

// quantity × own fee is rounded as the kind's voucher rounds it: a purchase
// and its return toward zero, as the invoice arithmetic truncates the row
// amounts their vouchers post on the stock; a count and a production half
// to even; the others half away from zero. 0.5 × 333 = 166.5, 2.5 × 333 =
// 832.5.
TEST(MovingAverageCost, OwnFeeValuesRoundAsTheKindsVoucher)
{
    using Rule = MovingAverageCost::Rule;
    struct Case
    {
        int kind;
        Rule rule;
        qint64 quantity;
        qint64 value;
    };
    const Case cases[] = {
        {7, Rule::ReceiptAtOwnFee, kUnit / 2, 166},          {16, Rule::IssueAtOwnFee, kUnit / 2, 166},
        {601701, Rule::ReceiptAtOwnFee, kUnit / 2, 166},     {601701, Rule::ReceiptAtOwnFee, 5 * kUnit / 2, 832},
        {601720, Rule::ReceiptAtOwnFee, kUnit / 2, 167},     {7, Rule::ReceiptAtOwnFee, 5 * kUnit / 2, 832},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        MovingAverageCost cost(MovingAverageCost::Position{10 * kUnit, 10000});
        EXPECT_EQ(cost.apply(c.rule, c.quantity, 333 * MovingAverageCost::kFeeScale, 0,
                             MovingAverageCost::valueRounding(c.kind)),
                  c.value);
    }
}
