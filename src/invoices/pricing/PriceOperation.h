#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// The bulk price changes of the price grids on one value, without a screen.
// Percentages are worked in floating point as the pricing tools always have
// and the reduction or rise is rounded up to a whole rial (ceilRials); every
// other step is whole rials, and a result past 64 bits raises
// AmountOutOfRange instead of wrapping.
class PriceOperation
{
public:
    enum class Kind {
        SetAmount,          // A
        AddAmount,          // v + A
        SubtractAmount,     // v − A when v > A, else v
        AddPercent,         // v + ⌈v·P/100⌉
        SubtractPercent,    // v ≤ 0: v; r = ⌈v·P/100⌉: v − r when r < v, else 0
        BasisAddPercent,    // B + ⌈B·P/100⌉ (B ≤ 0: no change)
        BasisSubtractPercent   // r = ⌈B·P/100⌉: B − r when r < B, else B (B ≤ 0: no change)
    };

    // ⌈x⌉: x rounded up, towards positive infinity, to a whole rial. x is
    // taken as the shortest decimal that reads back as the same double, so
    // 1001 × 10 / 100 is 100.1 and rounds to 101, not to a hair above.
    static qint64 ceilRials(double x);

    static bool isAmount(Kind kind) { return kind <= Kind::SubtractAmount; }
    static bool usesBasis(Kind kind) { return kind >= Kind::BasisAddPercent; }

    // The new value of a cell holding value; number is A (whole rials) or P
    // (a percentage); basis is B for the basis kinds. Empty: the cell keeps
    // its value (and for the basis kinds the row is not written).
    static std::optional<qint64> apply(Kind kind, qint64 value, double number, qint64 basis = 0);

    // The answer of the number dialog: an amount as a 64-bit whole number,
    // a percentage in the system's number format ("." or "/" as the decimal
    // mark). Text that does not read as a number is 0; 0 changes nothing.
    static double answerNumber(const QString &text, bool amount);

    // "+" in a price cell: the value times 1000 while it is at most
    // 999,999,999; a larger value is left as it is (empty).
    static std::optional<qint64> timesThousand(qint64 value);
    static constexpr qint64 kLargestBeforeThousand = 999'999'999;
};
