#include "platform/money/ProductSum.h"

#include "platform/money/WideInteger.h"

#include <limits>

namespace {

constexpr int kScale = 6;                 // millionths of a rial
constexpr qint64 kUnit = 1'000'000;
constexpr int kMaxDivisorPower = 37;      // 10^37 stays below the 2^126 a quotient allows
// Far inside the 128-bit range, so that one more product cannot overflow
// before the check.
const WideInteger::Wide kLimit = WideInteger::Wide(kUnit) * WideInteger::Wide(4) *
                                 WideInteger::Wide(std::numeric_limits<qint64>::max());

} // namespace

void ProductSum::add(const Decimal &quantity, qint64 fee)
{
    if (m_overflow)
        return;
    WideInteger::Wide product = WideInteger::Wide(quantity.digits()) * fee;
    int exponent = quantity.exponent() + kScale;
    if (exponent < -kMaxDivisorPower) {
        product = 0;   // far below half a millionth
    } else if (exponent < 0) {
        WideInteger::Wide divisor = 1;
        for (; exponent < 0; ++exponent)
            divisor *= 10;
        product = WideInteger::roundedQuotient(product, divisor, Rounding::Rule::HalfEven);
    }
    for (; exponent > 0 && product != 0; --exponent) {
        product *= 10;
        if (product > kLimit || product < -kLimit) {
            m_overflow = true;
            return;
        }
    }
    m_millionths += product;
    if (m_millionths > kLimit || m_millionths < -kLimit)
        m_overflow = true;
}

std::optional<qint64> ProductSum::rounded(Rounding::Rule rule) const
{
    if (m_overflow)
        return std::nullopt;
    return WideInteger::narrow(WideInteger::roundedQuotient(m_millionths, kUnit, rule));
}
