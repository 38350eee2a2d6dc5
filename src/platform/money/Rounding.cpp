#include "Rounding.h"

#include <cmath>
#include <cstdlib>

namespace Rounding {

qint64 divide(qint64 numerator, qint64 denominator, Rule rule)
{
    Q_ASSERT(denominator != 0);
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    const qint64 q = numerator / denominator;          // truncates toward zero
    const qint64 r = numerator % denominator;          // same sign as numerator
    if (r == 0)
        return q;
    const qint64 sign = numerator < 0 ? -1 : 1;
    const qint64 absR2 = std::llabs(r) * 2;            // compare 2|r| with d
    switch (rule) {
    case Rule::TowardZero:
        return q;
    case Rule::Up:
        return q + sign;
    case Rule::HalfAwayFromZero:
        return absR2 >= denominator ? q + sign : q;
    case Rule::HalfEven:
        if (absR2 > denominator)
            return q + sign;
        if (absR2 < denominator)
            return q;
        return (q % 2 == 0) ? q : q + sign;
    }
    return q;
}

qint64 toRials(double value, Rule rule)
{
    // Values like 2.675 arrive as 2.67499999...; a tiny nudge toward the
    // intended decimal keeps half-way cases half-way.
    const double eps = 1e-9 * std::max(1.0, std::fabs(value));
    switch (rule) {
    case Rule::TowardZero:
        return static_cast<qint64>(std::trunc(value + (value < 0 ? -eps : eps)));
    case Rule::Up: {
        const double t = std::trunc(value);
        if (std::fabs(value - t) <= eps)
            return static_cast<qint64>(t);
        return static_cast<qint64>(value < 0 ? t - 1 : t + 1);
    }
    case Rule::HalfAwayFromZero:
        return static_cast<qint64>(std::round(value + (value < 0 ? -eps : eps)));
    case Rule::HalfEven: {
        const double f = std::floor(value);
        const double diff = value - f;
        if (std::fabs(diff - 0.5) <= eps)
            return static_cast<qint64>(std::fmod(f, 2.0) == 0.0 ? f : f + 1);
        return static_cast<qint64>(std::round(value));
    }
    }
    return static_cast<qint64>(value);
}

qint64 toMultiple(qint64 value, qint64 step, Rule rule)
{
    Q_ASSERT(step > 0);
    return divide(value, step, rule) * step;
}

} // namespace Rounding
