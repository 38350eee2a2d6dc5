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

} // namespace

qint64 MovingAverageCost::receive(qint64 quantity, qint64 unitFee)
{
    const qint64 value = valueAtFee(quantity, unitFee);
    add(quantity, value);
    return value;
}

qint64 MovingAverageCost::receiveAtAverage(qint64 quantity)
{
    const qint64 value = valueAtAverage(quantity);
    add(quantity, value);
    return value;
}

qint64 MovingAverageCost::issue(qint64 quantity)
{
    const qint64 value = valueAtAverage(quantity);
    add(-quantity, -value);
    return value;
}

qint64 MovingAverageCost::issueAt(qint64 quantity, qint64 unitFee)
{
    const qint64 value = valueAtFee(quantity, unitFee);
    add(-quantity, -value);
    return value;
}

qint64 MovingAverageCost::receiveValue(qint64 quantity, qint64 value)
{
    add(quantity, value);
    return value;
}

qint64 MovingAverageCost::apply(Rule rule, qint64 quantity, qint64 ownFee, qint64 givenValue)
{
    switch (rule) {
    case Rule::ReceiptAtOwnFee:
        return receive(quantity, ownFee);
    case Rule::ReceiptAtAverage:
        return receiveAtAverage(quantity);
    case Rule::IssueAtAverage:
        return issue(quantity);
    case Rule::IssueAtOwnFee:
        return issueAt(quantity, ownFee);
    case Rule::ReceiptAtGivenValue:
        return receiveValue(quantity, givenValue);
    }
    return 0;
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
    if (m_position.quantity <= 0)
        return 0;
    return narrowed(WideInteger::roundedQuotient(WideInteger::Wide(m_position.value) * quantity, m_position.quantity,
                                                 Rounding::Rule::HalfAwayFromZero));
}

qint64 MovingAverageCost::valueAtFee(qint64 quantity, qint64 unitFee)
{
    return narrowed(WideInteger::roundedQuotient(WideInteger::Wide(quantity) * unitFee, kQuantityScale,
                                                 Rounding::Rule::HalfAwayFromZero));
}

void MovingAverageCost::add(qint64 quantity, qint64 value)
{
    m_position.quantity = Money::require(Money::add(m_position.quantity, quantity));
    m_position.value = Money::require(Money::add(m_position.value, value));
}
