#pragma once

#include "platform/money/Rounding.h"

#include <QtGlobal>
#include <optional>

// 128-bit intermediates of the money arithmetic: a product of two 64-bit
// figures always fits, so it is rounded once and only then checked against
// the 64-bit range. Only the money sources include this header.
namespace WideInteger {

__extension__ typedef __int128 Wide;

// num / den rounded by the rule (den != 0; |num|, |den| < 2^126).
Wide roundedQuotient(Wide num, Wide den, Rounding::Rule rule);

std::optional<qint64> narrow(Wide value);

} // namespace WideInteger
