/*
 * Checks the price arithmetic of PriceOperation on plain numbers, without a form or a database.
 * Tables of cases feed the static functions and compare the new price, or the decision to leave
 * the cell alone, with a worked value. The remaining tests cover the thousandfold key and the
 * reading of typed answers.
 */
#include "invoices/pricing/PriceOperation.h"
#include "platform/money/AmountOutOfRange.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;
using K = PriceOperation::Kind;

// Stands for an empty optional, so that "no change" fits in the same table column as a price; no
// case may expect -999 as a real result.
constexpr qint64 kKeep = -999;   // the cell keeps its value

qint64 result(K kind, qint64 value, double number, qint64 basis = 0)
{
    const std::optional<qint64> out = PriceOperation::apply(kind, value, number, basis);
    return out ? *out : kKeep;
}

TEST(PricingRules, CeilingRoundsUpToAWholeRialWithoutFloatingNoise)
{
    struct Case { double x; qint64 expected; };
    // Rounding goes towards the larger number, so -2.5 becomes -2. Even 0.0001 rounds up to 1, so
    // any tolerance for floating noise has to stay below that.
    const Case cases[] = {{100.1, 101}, {100.0, 100}, {33.3, 34}, {0.0, 0}, {1001 * 10 / 100.0, 101},
                          {1000 * 1.1 / 100.0, 11}, {-2.5, -2}, {0.0001, 1}};
    for (const Case &c : cases)
        EXPECT_EQ(PriceOperation::ceilRials(c.x), c.expected) << c.x;
}

// The selected-rows operations on one cell.
TEST(PricingRules, OperationsTable)
{
    struct Case { K kind; qint64 value; double number; qint64 expected; };
    // A percentage may bring a price down to 0 and stops there, even at 150 percent, but
    // subtracting an amount must leave more than 0: 500 less 500 keeps the cell. The percentage is
    // rounded up before it is applied, so 1001 less 10 percent is 1001 - 101 = 900.
    const Case cases[] = {
        {K::SubtractPercent, 1000, 100, 0},   {K::SubtractPercent, 1000, 150, 0},
        {K::SubtractPercent, 1000, 10, 900},  {K::SubtractPercent, 1001, 10, 900},
        {K::SubtractPercent, 0, 10, 0},       {K::AddPercent, 1001, 10, 1102},
        {K::AddPercent, 0, 10, 0},            {K::SubtractAmount, 500, 500, kKeep},
        {K::SubtractAmount, 501, 500, 1},     {K::AddAmount, 501, 500, 1001},
        {K::SetAmount, 77, 1250, 1250},
    };
    for (const Case &c : cases)
        EXPECT_EQ(result(c.kind, c.value, c.number), c.expected) << int(c.kind) << ' ' << c.value << ' ' << c.number;
    // One more than the largest qint64 must throw and not wrap round to a negative price.
    EXPECT_THROW(result(K::AddAmount, std::numeric_limits<qint64>::max(), 1), AmountOutOfRange);
}

// The basis operations: the price follows the basis, never the cell.
TEST(PricingRules, BasisOperationsTable)
{
    struct Case { K kind; qint64 basis; double percent; qint64 expected; };
    // Ten percent of 333 is 33.3, rounded up to 34, hence 367. A cut of 100 percent gives the
    // basis itself, and a basis of 0 or less leaves the cell unchanged.
    const Case cases[] = {
        {K::BasisAddPercent, 1000, 25, 1250},      {K::BasisSubtractPercent, 1000, 25, 750},
        {K::BasisSubtractPercent, 1000, 100, 1000}, {K::BasisAddPercent, 333, 10, 367},
        {K::BasisAddPercent, 0, 10, kKeep},         {K::BasisSubtractPercent, -5, 10, kKeep},
    };
    // The cell holds 555 throughout, so a result computed from it would miss every expected price.
    for (const Case &c : cases)
        EXPECT_EQ(result(c.kind, 555, c.percent, c.basis), c.expected) << int(c.kind) << ' ' << c.basis;
}

TEST(PricingRules, PlusMultipliesByAThousandUpToTheLimit)
{
    EXPECT_EQ(PriceOperation::timesThousand(999'999'999), 999'999'999'000LL);
    EXPECT_FALSE(PriceOperation::timesThousand(1'000'000'000).has_value());
    // Zero is a valid result here, distinct from the empty optional above the limit.
    EXPECT_EQ(PriceOperation::timesThousand(0), 0);
}

TEST(PricingRules, AnswersReadAsNumbersOrNothing)
{
    EXPECT_EQ(PriceOperation::answerNumber(u"1500"_s, true), 1500.0);
    // One stray letter voids the whole answer: the result is 0, not the leading 12.
    EXPECT_EQ(PriceOperation::answerNumber(u"12a"_s, true), 0.0);
    EXPECT_EQ(PriceOperation::answerNumber(QString(), true), 0.0);
    // When fractions are allowed, the slash serves as a decimal separator just like the point.
    EXPECT_DOUBLE_EQ(PriceOperation::answerNumber(u"12/5"_s, false), 12.5);
    EXPECT_DOUBLE_EQ(PriceOperation::answerNumber(u"12.5"_s, false), 12.5);
    EXPECT_EQ(PriceOperation::answerNumber(u"abc"_s, false), 0.0);
}

} // namespace
