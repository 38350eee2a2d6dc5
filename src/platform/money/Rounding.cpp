/*
 * Brings quotients, doubles, stored variants and long doubles to whole rials. Integer work goes
 * through one 128-bit division, roundedQuotient, and then narrow, which checks the 64-bit range;
 * divide and toMultiple are built on that pair. Fractional doubles go through Decimal instead, and
 * truncateExtended applies no selectable rule. narrow answers empty on overflow, while the
 * functions of Rounding turn that into AmountOutOfRange.
 */
#include "platform/money/Rounding.h"
#include "platform/money/ExtendedTruncation.h"

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"
#include "platform/money/WideInteger.h"

#include <QVariant>

#include <cmath>
#include <limits>

namespace WideInteger {

Wide roundedQuotient(Wide num, Wide den, Rounding::Rule rule)
{
    Q_ASSERT(den != 0);
    if (den < 0) {
        num = -num;
        den = -den;
    }
    // -7 / 2 gives q = -3 and r = -1, with |r| equal to the rest: TowardZero keeps -3, while the
    // other three rules give -4, HalfEven because -3 is odd.
    const Wide q = num / den;                  // truncates toward zero
    const Wide r = num % den;                  // same sign as num
    if (r == 0)
        return q;
    // The sign comes from num, since q may be 0 and then carries none: -1 / 2 rounded Up must give
    // -1.
    const Wide sign = num < 0 ? -1 : 1;
    const Wide absR = r < 0 ? -r : r;
    // Compare 2|r| with den without doubling: |r| against den - |r|.
    const Wide rest = den - absR;
    switch (rule) {
    case Rounding::Rule::TowardZero:
        return q;
    case Rounding::Rule::Up:
        return q + sign;
    case Rounding::Rule::HalfAwayFromZero:
        return absR >= rest ? q + sign : q;
    case Rounding::Rule::HalfEven:
        if (absR > rest)
            return q + sign;
        if (absR < rest)
            return q;
        return (q % 2 == 0) ? q : q + sign;
    }
    return q;
}

std::optional<qint64> narrow(Wide value)
{
    if (value > Wide(std::numeric_limits<qint64>::max()) || value < Wide(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return qint64(value);
}

} // namespace WideInteger

namespace Rounding {

qint64 divide(qint64 numerator, qint64 denominator, Rule rule)
{
    // Only the lowest qint64 divided by -1 leaves the range here, since its result is 2^63.
    const auto q = WideInteger::narrow(WideInteger::roundedQuotient(numerator, denominator, rule));
    if (!q)
        throw AmountOutOfRange();
    return *q;
}

qint64 toRials(double value, Rule rule)
{
    // A whole number of rials below 2^53 is exact as it is.
    if (std::trunc(value) == value && std::fabs(value) < 0x1p53)
        return qint64(value);
    const auto exact = Decimal::fromDouble(value);
    const auto rials = exact ? exact->toInteger(rule) : std::nullopt;
    if (!rials)
        throw AmountOutOfRange();
    return *rials;
}

qint64 truncateExtended(long double value)
{
    const long double whole = std::trunc(value);
    // 2^63 is exact in long double; the comparison is false for NaN too.
    if (!(whole >= -0x1p63L && whole < 0x1p63L))
        throw AmountOutOfRange();
    return static_cast<qint64>(whole);
}

qint64 toRials(const QVariant &stored, Rule rule)
{
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return stored.toLongLong();
    case QMetaType::ULongLong:
        if (stored.toULongLong() > quint64(std::numeric_limits<qint64>::max()))
            throw AmountOutOfRange();
        return stored.toLongLong();
    default:
        // An empty variant converts to 0.0 and so yields 0.
        return toRials(stored.toDouble(), rule);
    }
}

qint64 toMultiple(qint64 value, qint64 step, Rule rule)
{
    Q_ASSERT(step > 0);
    // With value 1250 and step 500 the quotient is 2.5: HalfEven gives 1000, Up gives 1500.
    // Rounding away from zero near the end of the range can push the product past 64 bits, hence
    // the wide multiplication and the second check.
    const auto product = WideInteger::narrow(WideInteger::Wide(divide(value, step, rule)) * step);
    if (!product)
        throw AmountOutOfRange();
    return *product;
}

} // namespace Rounding
