#pragma once

#include <QtGlobal>

// The rounding rules that money figures follow, by name, so that a reader
// sees which rule a figure uses. Rials are qint64 throughout; a double only
// ever carries a quantity or a rate on its way into one of these.
namespace Rounding {

enum class Rule {
    TowardZero,        // invoice arithmetic: drop the fraction
    HalfEven,          // banker's rounding
    HalfAwayFromZero,  // the usual commercial rounding
    Up                 // away from zero: pricing tools round prices up
};

// numerator / denominator rounded by the rule (denominator != 0).
qint64 divide(qint64 numerator, qint64 denominator, Rule rule);

// A real value (quantity x fee, a percentage) to whole rials by the rule.
qint64 toRials(double value, Rule rule);

// value rounded to a multiple of step (step > 0) by the rule.
qint64 toMultiple(qint64 value, qint64 step, Rule rule);

} // namespace Rounding
