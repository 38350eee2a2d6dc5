#pragma once

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"

#include <QtGlobal>
#include <optional>

// Checked arithmetic on rials: a sum or product that leaves the 64-bit range
// is empty (or raises AmountOutOfRange in the throwing forms), never wrapped.
namespace Money {

inline std::optional<qint64> add(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_add_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

inline std::optional<qint64> subtract(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        return std::nullopt;
    return out;
}

// The figure, or AmountOutOfRange with the message when there is none.
inline qint64 require(std::optional<qint64> figure, const QString &message = AmountOutOfRange::defaultMessage())
{
    if (!figure)
        throw AmountOutOfRange(message);
    return *figure;
}

// A running total that remembers whether it ever left the range.
class Sum
{
public:
    void add(qint64 value)
    {
        if (m_value)
            m_value = Money::add(*m_value, value);
    }
    std::optional<qint64> value() const { return m_value; }

private:
    std::optional<qint64> m_value = 0;
};

// quantity × fee in rials, rounded once by the rule (the invoice arithmetic
// drops the fraction: Rounding::Rule::TowardZero).
inline std::optional<qint64> times(const Decimal &quantity, qint64 fee, Rounding::Rule rule)
{
    return quantity.times(fee, rule);
}

} // namespace Money
