/*
 * Calculates with amounts held as digits times a power of ten, using 128-bit digits so that
 * nothing is rounded until rounded() is called. An overflow or an exponent beyond kMaxScale yields
 * an invalid amount, which the later steps pass on, so a chain of calls can be checked once at its
 * end.
 */
#include "platform/money/ExactAmount.h"

#include "platform/money/WideInteger.h"

namespace {

constexpr int kMaxScale = 36;   // 10^36 < 2^120

} // namespace

bool ExactAmount::fits(Wide value)
{
    // Below 2^120, one more multiplication by ten or one subtraction still fits a signed 128-bit
    // integer.
    const Wide limit = Wide(1) << 120;
    return value < limit && value > -limit;
}

ExactAmount ExactAmount::of(const Decimal &value)
{
    if (value.exponent() > kMaxScale || value.exponent() < -kMaxScale)
        return value.isZero() ? ExactAmount() : invalid();
    return ExactAmount(value.digits(), value.exponent(), true);
}


ExactAmount ExactAmount::times(const Decimal &factor) const
{
    if (!m_valid)
        return invalid();
    const ExactAmount f = of(factor);
    if (!f.m_valid)
        return invalid();
    // Zero leaves here, before f.m_digits serves as a divisor.
    if (m_digits == 0 || f.m_digits == 0)
        return ExactAmount();
    // Both sides hold at most 120 bits; the product is checked by division.
    const Wide product = m_digits * f.m_digits;
    if (product / f.m_digits != m_digits || !fits(product))
        return invalid();
    const int exponent = m_exponent + f.m_exponent;
    if (exponent > kMaxScale || exponent < -kMaxScale)
        return invalid();
    return ExactAmount(product, exponent, true);
}

ExactAmount ExactAmount::alignedTo(int target) const
{
    Wide digits = m_digits;
    // Only lowers the exponent, checking after each step; an amount already at or below the target
    // keeps its digits.
    for (int e = m_exponent; e > target; --e) {
        digits *= 10;
        if (!fits(digits))
            return invalid();
    }
    return ExactAmount(digits, qMin(m_exponent, target), m_valid);
}

ExactAmount ExactAmount::minus(qint64 rials) const
{
    if (!m_valid)
        return invalid();
    const ExactAmount self = alignedTo(0);
    // Both sides now share one exponent: 12.5 minus 3 becomes 125 - 30 = 95 with exponent -1,
    // which is 9.5.
    const ExactAmount other = ofRials(rials).alignedTo(self.m_exponent);
    if (!self.m_valid || !other.m_valid)
        return invalid();
    const Wide difference = self.m_digits - other.m_digits;
    if (!fits(difference))
        return invalid();
    return ExactAmount(difference, self.m_exponent, true);
}

ExactAmount ExactAmount::hundredth() const
{
    if (!m_valid)
        return invalid();
    if (m_digits == 0)
        return ExactAmount();
    // Moving the exponent by two divides by 100 without touching the digits: 125 becomes 125 with
    // exponent -2, or 1.25.
    return m_exponent - 2 < -kMaxScale ? invalid() : ExactAmount(m_digits, m_exponent - 2, true);
}

int ExactAmount::sign() const
{
    // An invalid amount also gives 0, so the sign alone does not tell it from zero.
    if (!m_valid || m_digits == 0)
        return 0;
    return m_digits > 0 ? 1 : -1;
}

std::optional<qint64> ExactAmount::rounded(Rounding::Rule rule) const
{
    if (!m_valid)
        return std::nullopt;
    if (m_digits == 0)
        return 0;
    // A whole number needs no rounding, only the check that it fits 64 bits.
    if (m_exponent >= 0) {
        const ExactAmount whole = alignedTo(0);
        return whole.m_valid ? WideInteger::narrow(whole.m_digits) : std::nullopt;
    }
    Wide divisor = 1;
    for (int e = m_exponent; e < 0; ++e)
        divisor *= 10;
    return WideInteger::narrow(WideInteger::roundedQuotient(m_digits, divisor, rule));
}
