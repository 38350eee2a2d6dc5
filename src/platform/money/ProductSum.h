#pragma once

#include "platform/money/Decimal.h"
#include "platform/money/Rounding.h"

#include <QtGlobal>
#include <optional>

// A sum of quantity × fee products kept exact (to a millionth of a rial) and
// rounded once at the end, so that a total of many rows is not the sum of
// their separately rounded values. A quantity finer than a millionth is
// first taken to the millionth, half to even. The total leaving the 64-bit
// range of rials makes the sum empty.
class ProductSum
{
public:
    void add(const Decimal &quantity, qint64 fee);
    // The total rounded to whole rials by the rule; empty after an overflow.
    std::optional<qint64> rounded(Rounding::Rule rule) const;

private:
    __extension__ typedef __int128 Wide;
    Wide m_millionths = 0;
    bool m_overflow = false;
};
