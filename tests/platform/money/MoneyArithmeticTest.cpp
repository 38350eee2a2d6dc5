/*
 * Checks decimal parsing, rounding and money products against expected figures and against a
 * separate reference calculation in 128-bit integers. For products, a quantity's text takes two
 * paths: fractionOf reads it as an exact fraction for reference(), while the tested path goes
 * through a double, Decimal::fromDouble and Money::times. The two results must agree for every
 * rule in kRules. Results that leave the signed 64-bit range must come back empty or throw
 * AmountOutOfRange, depending on the call.
 */
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using Rule = Rounding::Rule;
// A 128-bit integer holds the products here without overflow: the largest, 1000000 x
// 100000000000000000, is 10^23. The __extension__ prefix keeps pedantic builds from warning about
// the non-standard type.
__extension__ typedef __int128 Exact;

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr Rule kRules[] = {Rule::TowardZero, Rule::HalfEven, Rule::HalfAwayFromZero, Rule::Up};

// A quantity as a whole numerator over 10^places, read from its decimal text.
struct Fraction
{
    Exact numerator = 0;
    Exact denominator = 1;
};

// Collects all digits into the numerator and multiplies the denominator by ten for each digit
// after the point, so "-2.5" becomes -25 over 10. It does no checking: the text may hold only
// digits, a minus and one point, not an exponent.
Fraction fractionOf(const std::string &text)
{
    Fraction f;
    bool negative = false;
    bool afterPoint = false;
    for (char c : text) {
        if (c == '-') {
            negative = true;
        } else if (c == '.') {
            afterPoint = true;
        } else {
            f.numerator = f.numerator * 10 + (c - '0');
            if (afterPoint)
                f.denominator *= 10;
        }
    }
    // The sign goes on last because the loop adds each digit as a positive amount.
    if (negative)
        f.numerator = -f.numerator;
    return f;
}

// The reference: floor and ceiling of n / d, and the rule picks between them.
Exact floorDiv(Exact n, Exact d)
{
    // C++ division drops the fraction toward zero, so the quotient needs one less when a remainder
    // exists and the signs differ. For -7 / 2 it gives -3 with remainder -1, and the correction
    // makes it -4.
    Exact q = n / d;
    if ((n % d != 0) && ((n < 0) != (d < 0)))
        --q;
    return q;
}

// Expects a positive denominator, which fractionOf always supplies; the tie tests below compare
// against d directly and would fail with a negative one.
Exact reference(Exact n, Exact d, Rule rule)
{
    const Exact lo = floorDiv(n, d);
    // Without a remainder both bounds coincide and no rule applies, so exact results return before
    // the switch.
    const Exact hi = lo + (n % d != 0 ? 1 : 0);
    if (lo == hi)
        return lo;
    // Doubling the fraction keeps the comparison with one half in whole numbers. For -5 / 2, lo is
    // -3 and the doubled fraction is 2 * (-5 + 6) = 2, equal to d, so it is a tie.
    const Exact twiceFrac = 2 * (n - lo * d);   // 2 × (n/d − lo) × d, with 0 < frac < 1
    switch (rule) {
    case Rule::TowardZero:
        // For a negative value the upper bound is the one nearer zero: -2.5 lies between -3 and
        // -2, and this rule takes -2.
        return n < 0 ? hi : lo;
    case Rule::Up:
        // Up means away from zero, not toward positive infinity, so a negative value takes the
        // lower bound.
        return n < 0 ? lo : hi;
    case Rule::HalfAwayFromZero:
        if (twiceFrac == d)
            return n < 0 ? lo : hi;
        return twiceFrac < d ? lo : hi;
    case Rule::HalfEven:
        // On a tie the even neighbour wins. With -5 / 2, lo is -3 and -3 % 2 is -1, so hi, -2, is
        // returned; the test for zero works for either sign.
        if (twiceFrac == d)
            return (lo % 2 == 0) ? lo : hi;
        return twiceFrac < d ? lo : hi;
    }
    return lo;
}

std::string ruleName(Rule rule)
{
    switch (rule) {
    case Rule::TowardZero: return "toward zero";
    case Rule::HalfEven: return "half even";
    case Rule::HalfAwayFromZero: return "half away";
    case Rule::Up: return "up";
    }
    return {};
}

// Turns a 128-bit value into decimal text, since standard streams have no output operator for the
// type and a failed comparison should show readable figures.
std::string text(Exact v)
{
    if (v == 0)
        return "0";
    const bool negative = v < 0;
    std::string out;
    // Digits come out last first, hence the insertion at the front. The remainder of a negative
    // number is negative, so each digit is negated on its own and the whole value never has to be.
    for (; v != 0; v /= 10)
        out.insert(out.begin(), char('0' + int(negative ? -(v % 10) : v % 10)));
    return negative ? "-" + out : out;
}

// Compares one quantity and fee under every rule, with the reference deciding whether a figure or
// a refusal is expected.
void expectProduct(const std::string &quantity, qint64 fee)
{
    const Fraction f = fractionOf(quantity);
    const double asStored = std::stod(quantity);   // the quantity column is a double
    const auto exact = Decimal::fromDouble(asStored);
    // Stops before the optional is dereferenced below. A fatal assertion leaves only this helper,
    // so the calling loops carry on with the next pair.
    ASSERT_TRUE(exact) << quantity;
    for (Rule rule : kRules) {
        const Exact want = reference(f.numerator * fee, f.denominator, rule);
        const auto got = Money::times(*exact, fee, rule);
        // The reference is wide enough to show when the true product leaves the 64-bit range;
        // 1000000 x 100000000000000000 does, and the result must then be empty.
        if (want > kMax || want < kMin)
            EXPECT_FALSE(got) << quantity << " x " << fee << ", " << ruleName(rule);
        else
            EXPECT_EQ(text(got.value_or(0)), text(want)) << quantity << " x " << fee << ", " << ruleName(rule);
    }
}

TEST(MoneyProductTest, QuantityTimesFeeIsExactForEveryRule)
{
    const char *quantities[] = {"1",     "2",     "3",      "0.5",   "0.3",   "0.1",    "1.1",   "2.675",
                                "1.005", "0.001", "3.333",  "12.25", "0.125", "-1",     "-2.5",  "-0.3",
                                "7.77",  "100",   "0.0001", "1.5",   "99.99", "0.7",    "250.5", "1000000"};
    std::vector<qint64> fees = {1,           7,           10,          999,          999999999,
                                1000000000,  1500000000,  2500000000,  9999999999,   10000000000,
                                123456789012345, 99999999999999999, 100000000000000000, -1500000000};
    // The fixed seed gives the same fees on every run, so a failing pair can be reproduced.
    std::mt19937_64 random(20240510);
    // Taking the remainder and adding 1 keeps these fees between 1 and 10^17, never zero.
    for (int i = 0; i < 200; ++i)
        fees.push_back(qint64(random() % 100000000000000000ULL) + 1);
    for (const char *q : quantities)
        for (qint64 fee : fees)
            expectProduct(q, fee);
}

TEST(MoneyProductTest, InvoiceFiguresOfTheBillionsPostWhatTheyShow)
{
    // The 0.3 and 2.675 rows need the decimal reading of the double: the binary values lie
    // slightly below, so truncating their exact products with 10 and 1000 would give 2 and 2674.
    const struct
    {
        const char *quantity;
        qint64 fee;
        qint64 amount;
    } cases[] = {
        {"1", 1500000000, 1500000000},
        {"1", 10000000000, 10000000000},
        {"2", 2500000000, 5000000000},
        {"1", 999999999, 999999999},
        {"0.3", 10, 3},
        {"2.675", 1000, 2675},
    };
    for (const auto &c : cases) {
        const auto q = Decimal::fromDouble(std::stod(c.quantity));
        ASSERT_TRUE(q);
        EXPECT_EQ(Money::times(*q, c.fee, Rule::TowardZero), c.amount) << c.quantity << " x " << c.fee;
        // The same whole amount passed as a double must also come through unchanged.
        EXPECT_EQ(Rounding::toRials(double(c.amount), Rule::TowardZero), c.amount);
    }
}

TEST(MoneyRangeTest, FiguresPastSixtyFourBitsAreRefusedNeverWrapped)
{
    const auto three = Decimal::fromText(u"3");
    // 3 x 4000000000000000000 is 1.2 x 10^19, while the signed limit is about 9.22 x 10^18.
    EXPECT_FALSE(Money::times(*three, 4000000000000000000, Rule::TowardZero));
    EXPECT_FALSE(Money::times(*Decimal::fromText(u"1.0000001"), kMax, Rule::TowardZero));
    EXPECT_EQ(Money::times(*Decimal::fromText(u"1"), kMax, Rule::TowardZero), kMax);
    // The negated maximum still fits, as the signed range reaches one further below zero than
    // above it.
    EXPECT_EQ(Money::times(*Decimal::fromText(u"-1"), kMax, Rule::TowardZero), -kMax);
    EXPECT_FALSE(Money::add(kMax, 1));
    EXPECT_FALSE(Money::subtract(kMin, 1));
    EXPECT_EQ(Money::add(kMax, -1), kMax - 1);

    Money::Sum sum;
    sum.add(kMax);
    sum.add(1);
    // Kept as a running figure, the mathematical total would be back in range here, so this step
    // tells a lasting failure from one that only reflects the latest total.
    sum.add(-5);   // once out of range, the total stays unknown
    EXPECT_FALSE(sum.value());

    // The limit is about 9.223e18, so 9.3e18 is just past it on either side; NaN and infinity have
    // no whole amount at all.
    for (double bad : {9.3e18, 1e19, -9.3e18, std::nan(""), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(Rounding::toRials(bad, Rule::TowardZero), AmountOutOfRange) << bad;
    // The true quotient is 2^63, one more than the maximum, and the built-in division would
    // overflow.
    EXPECT_THROW(Rounding::divide(kMin, -1, Rule::TowardZero), AmountOutOfRange);
    // The maximum ends in 807, so the next multiple of 1000 lies 193 above it and cannot be held.
    EXPECT_THROW(Rounding::toMultiple(kMax, 1000, Rule::Up), AmountOutOfRange);
    EXPECT_THROW(Money::require(std::nullopt), AmountOutOfRange);
}

TEST(DecimalTest, ReadsTextAndDoublesAsTheDecimalsTheyShow)
{
    // Trailing zeros move into the exponent, giving equal figures one form: 1500000000 is 15 with
    // exponent 8, and 1.50 is 15 with exponent -1. An exponent in the text is combined with the
    // decimals: 2.5E-3 is 25 with exponent -3 - 1 = -4.
    const struct
    {
        const char16_t *text;
        qint64 digits;
        int exponent;
    } cases[] = {
        {u"0", 0, 0},        {u"12", 12, 0},         {u"-0.125", -125, -3}, {u"1e19", 1, 19},
        {u"2.5E-3", 25, -4}, {u"1500000000", 15, 8}, {u"1.50", 15, -1},     {u"007.0700", 707, -2},
        {u"+3.", 3, 0},      {u"1.05", 105, -2},
    };
    for (const auto &c : cases) {
        const auto d = Decimal::fromText(c.text);
        ASSERT_TRUE(d) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(d->digits(), c.digits) << QString::fromUtf16(c.text).toStdString();
        EXPECT_EQ(d->exponent(), c.exponent) << QString::fromUtf16(c.text).toStdString();
    }
    // Refusal covers more than bad syntax: the 19-digit number is refused although it would fit in
    // 64 bits, and so is a grouping comma.
    for (const char16_t *bad : {u"", u"-", u".", u"1e", u"1e+", u"12a", u"1,000", u"1234567890123456789", u"1e999999"})
        EXPECT_FALSE(Decimal::fromText(bad)) << QString::fromUtf16(bad).toStdString();

    EXPECT_EQ(Decimal::fromDouble(0.3)->digits(), 3);
    EXPECT_EQ(Decimal::fromDouble(0.3)->exponent(), -1);
    // Seventeen significant digits survive: 12345678901234568 x 10^4 is the literal's value.
    const auto large = Decimal::fromDouble(1.2345678901234568e+20);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->digits(), 12345678901234568);
    EXPECT_EQ(large->exponent(), 4);
    EXPECT_FALSE(Decimal::fromDouble(std::nan("")));
}

TEST(RoundingTest, RealValuesRoundOnceByTheirRule)
{
    // The tiny 1e-300 shows that Up reacts to any fraction at all, while half-even takes the same
    // value to 0.
    const struct
    {
        double value;
        Rule rule;
        qint64 rials;
    } cases[] = {
        {2.5, Rule::HalfEven, 2},          {3.5, Rule::HalfEven, 4},         {-2.5, Rule::HalfEven, -2},
        {2.675, Rule::HalfAwayFromZero, 3}, {-2.5, Rule::HalfAwayFromZero, -3}, {2.4999, Rule::HalfAwayFromZero, 2},
        {2.0001, Rule::Up, 3},             {-2.0001, Rule::Up, -3},          {2.0, Rule::Up, 2},
        {1e-300, Rule::Up, 1},             {1e-300, Rule::HalfEven, 0},      {999999999.9, Rule::TowardZero, 999999999},
        {-0.7, Rule::TowardZero, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Rounding::toRials(c.value, c.rule), c.rials) << c.value << " " << ruleName(c.rule);
    EXPECT_EQ(Rounding::divide(7, 2, Rule::HalfEven), 4);
    EXPECT_EQ(Rounding::divide(-7, 2, Rule::HalfAwayFromZero), -4);
    // The quotient is only just above 1, a fraction too small for a double to show, yet rounding
    // up must still reach 2.
    EXPECT_EQ(Rounding::divide(kMax, kMax - 1, Rule::Up), 2);
}

// Stored figures: whole numbers exactly (past what a double holds), reals by
// the rule, nothing as 0, an unsigned figure past 64 bits refused.
TEST(RoundingTest, StoredFiguresKeepWholeNumbersExact)
{
    const Rule away = Rule::HalfAwayFromZero;
    EXPECT_EQ(Rounding::toRials(QVariant(kMax), away), kMax);
    // This is 2^53 + 1, the first whole number a double cannot represent, so a detour through
    // double would change it.
    EXPECT_EQ(Rounding::toRials(QVariant(qint64(9007199254740993)), away), 9007199254740993);
    EXPECT_EQ(Rounding::toRials(QVariant(2.5), away), 3);
    EXPECT_EQ(Rounding::toRials(QVariant(QStringLiteral("12.5")), away), 13);
    EXPECT_EQ(Rounding::toRials(QVariant(), away), 0);
    // One past the signed maximum is valid as unsigned; reinterpreted as signed it would become
    // the minimum.
    EXPECT_THROW(Rounding::toRials(QVariant(quint64(kMax) + 1), away), AmountOutOfRange);
}

} // namespace
