#pragma once

#include <QtGlobal>

namespace Rounding {

// A figure worked in extended precision (the invoice arithmetic evaluates
// each formula in long double) to whole rials, dropping the fraction: the
// TowardZero rule. NaN, infinities and values past 64 bits raise
// AmountOutOfRange.
qint64 truncateExtended(long double value);

} // namespace Rounding
