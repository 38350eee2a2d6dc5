#pragma once

#include <QtGlobal>

class QVariant;

// The rounding rules that money figures follow, by name, so that a reader
// sees which rule a figure uses. Rials are qint64 throughout; a result that
// leaves the 64-bit range raises AmountOutOfRange, never wraps.
namespace Rounding {

enum class Rule {
    TowardZero,        // invoice arithmetic: drop the fraction
    HalfEven,          // banker's rounding
    HalfAwayFromZero,  // the usual commercial rounding
    Up                 // away from zero: pricing tools round prices up
};

// numerator / denominator rounded by the rule (denominator != 0).
qint64 divide(qint64 numerator, qint64 denominator, Rule rule);

// A real value (a sum of quantities, a percentage of an amount) to whole
// rials by the rule. The value is taken as the shortest decimal that reads
// back as the same double (0.3 is 0.3, not 0.29999...), then rounded once.
// NaN, infinities and values past 64 bits raise AmountOutOfRange.
qint64 toRials(double value, Rule rule);

// A stored figure: a whole number is taken exactly, a real one (an average
// fee) goes through toRials by the rule; empty reads as 0.
qint64 toRials(const QVariant &stored, Rule rule);

// value rounded to a multiple of step (step > 0) by the rule.
qint64 toMultiple(qint64 value, qint64 step, Rule rule);

} // namespace Rounding
