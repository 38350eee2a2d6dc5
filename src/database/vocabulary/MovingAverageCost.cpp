/*
 * Keeps a running stock position of quantity and value in whole numbers and prices each movement
 * that changes it. Each movement's value is rounded once, passed to add and returned, so the
 * caller gets the very figure the position moved by. Products are formed in a wide integer before
 * the division. Order matters, because a movement valued at the average depends on the position
 * the earlier ones left.
 */
#include "database/vocabulary/MovingAverageCost.h"

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"
#include "platform/money/WideInteger.h"

#include <cmath>

namespace {

// Whole quantities below this are scaled exactly without a decimal.
constexpr double kWholeQuantities = 1e12;

qint64 narrowed(WideInteger::Wide value)
{
    return Money::require(WideInteger::narrow(value));
}

constexpr auto kAverageRounding = Rounding::Rule::HalfAwayFromZero;

} // namespace

qint64 MovingAverageCost::receive(qint64 quantity, qint64 unitFee)
{
    // The scale of 1 means a fee in whole rials; apply passes kFeeScale for a scaled one.
    return atOwnFee(Rule::ReceiptAtOwnFee, quantity, unitFee, 1, kAverageRounding);
}

qint64 MovingAverageCost::receiveAtAverage(qint64 quantity)
{
    const qint64 value = valueAtAverage(quantity);
    add(quantity, value);
    return value;
}

qint64 MovingAverageCost::issue(qint64 quantity)
{
    // Must be read before add changes the position. For 3 units worth 100, issuing one at a time
    // takes 33, 34 and 33, so the last unit leaves no value behind.
    const qint64 value = valueAtAverage(quantity);
    add(-quantity, -value);
    return value;
}

qint64 MovingAverageCost::issueAt(qint64 quantity, qint64 unitFee)
{
    return atOwnFee(Rule::IssueAtOwnFee, quantity, unitFee, 1, kAverageRounding);
}

qint64 MovingAverageCost::atOwnFee(Rule rule, qint64 quantity, qint64 fee, qint64 feeScale, Rounding::Rule rounding)
{
    // Dividing by both scales brings the product back to rials: 2.5 units at 1,001 are 2,502.5,
    // which receive rounds to 2,503.
    const qint64 value = narrowed(WideInteger::roundedQuotient(
        WideInteger::Wide(quantity) * fee, WideInteger::Wide(kQuantityScale) * feeScale, rounding));
    if (rule == Rule::IssueAtOwnFee)
        add(-quantity, -value);
    else
        add(quantity, value);
    return value;
}

qint64 MovingAverageCost::receiveValue(qint64 quantity, qint64 value)
{
    add(quantity, value);
    return value;
}

qint64 MovingAverageCost::apply(Rule rule, qint64 quantity, qint64 ownFee, qint64 givenValue,
                                Rounding::Rule rounding)
{
    switch (rule) {
    case Rule::ReceiptAtOwnFee:
    case Rule::IssueAtOwnFee:
        return atOwnFee(rule, quantity, ownFee, kFeeScale, rounding);
    case Rule::ReceiptAtAverage:
        return receiveAtAverage(quantity);
    case Rule::IssueAtAverage:
        return issue(quantity);
    case Rule::ReceiptAtGivenValue:
        return receiveValue(quantity, givenValue);
    }
    return 0;
}

qint64 MovingAverageCost::feeOf(const QVariant &stored)
{
    if (!stored.isValid() || stored.isNull())
        return 0;
    bool whole = false;
    const qint64 rials = stored.toLongLong(&whole);
    // toLongLong also succeeds on a floating value and loses its fraction, so the type is tested
    // too; a fee of 12.5 goes through the decimal below.
    if (whole && stored.typeId() != QMetaType::Double && stored.typeId() != QMetaType::Float)
        return Money::require(Money::times(Decimal::ofInteger(rials), kFeeScale, kAverageRounding));
    const auto decimal = Decimal::fromDouble(stored.toDouble());
    if (!decimal)
        throw AmountOutOfRange();
    return Money::require(decimal->times(kFeeScale, kAverageRounding));
}

qint64 MovingAverageCost::feeGiving(qint64 value, qint64 quantity, Rounding::Rule rounding)
{
    if (quantity == 0)
        return 0;
    // Truncated, the fee must reach the value; rounded to the nearest, the
    // nearest fee is within half a fee step of it.
    const Rounding::Rule toFee = rounding == Rounding::Rule::TowardZero ? Rounding::Rule::Up : Rounding::Rule::HalfEven;
    // For 3 units worth 100 the fee rounds up to just above 33.33, and three times it truncates to
    // 100; rounded down it would give 99.
    return narrowed(WideInteger::roundedQuotient(WideInteger::Wide(value) * kQuantityScale * kFeeScale, quantity,
                                                 toFee));
}

Rounding::Rule MovingAverageCost::valueRounding(int kind)
{
    constexpr int kProduction = 67002, kSeparation = 67022, kStockCount = 601701;
    constexpr int kPurchase = 7, kPurchaseReturn = 16;
    // Purchases truncate, as the invoice amounts do.
    if (kind == kPurchase || kind == kPurchaseReturn)
        return Rounding::Rule::TowardZero;
    return kind == kProduction || kind == kSeparation || kind == kStockCount ? Rounding::Rule::HalfEven
                                                                              : kAverageRounding;
}

double MovingAverageCost::average() const
{
    if (m_position.quantity <= 0)
        return 0;
    // value ÷ (quantity / scale), in ten-thousandths of a rial.
    const WideInteger::Wide scaled = WideInteger::roundedQuotient(
        WideInteger::Wide(m_position.value) * kQuantityScale * kQuantityScale, m_position.quantity,
        Rounding::Rule::HalfAwayFromZero);
    return double(narrowed(scaled)) / double(kQuantityScale);
}

qint64 MovingAverageCost::quantityOf(double stored)
{
    // A whole quantity, as most are, is exact as it is.
    if (std::trunc(stored) == stored && std::fabs(stored) < kWholeQuantities)
        return qint64(stored) * kQuantityScale;
    const auto decimal = Decimal::fromDouble(stored);
    if (!decimal)
        throw AmountOutOfRange();
    return Money::require(decimal->times(kQuantityScale, Rounding::Rule::HalfAwayFromZero));
}

// remaining value × quantity ÷ remaining quantity: the average without
// rounding it first.
qint64 MovingAverageCost::valueAtAverage(qint64 quantity) const
{
    // With nothing or less in stock there is no average, so such movements carry the value 0.
    if (m_position.quantity <= 0)
        return 0;
    return narrowed(WideInteger::roundedQuotient(WideInteger::Wide(m_position.value) * quantity, m_position.quantity,
                                                 kAverageRounding));
}

void MovingAverageCost::add(qint64 quantity, qint64 value)
{
    // The quantity may fall below zero when more is issued than is held.
    m_position.quantity = Money::require(Money::add(m_position.quantity, quantity));
    m_position.value = Money::require(Money::add(m_position.value, value));
}
