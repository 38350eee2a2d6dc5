#pragma once

#include "platform/money/Decimal.h"
#include "platform/money/Rounding.h"

#include <QtGlobal>
#include <optional>

// A figure held exactly as a 128-bit whole number times a power of ten: a
// chain of quantity × fee × percentage, less whole rials, is formed without
// any double and rounded once at the end. A step whose result would leave
// the 120-bit working range answers empty, as does everything after it.
class ExactAmount
{
public:
    ExactAmount() = default;
    static ExactAmount of(const Decimal &value);
    static ExactAmount ofRials(qint64 rials) { return of(Decimal::ofInteger(rials)); }

    ExactAmount times(const Decimal &factor) const;
    ExactAmount times(qint64 factor) const { return times(Decimal::ofInteger(factor)); }
    ExactAmount minus(qint64 rials) const;
    // this ÷ 100: the share that a percentage names.
    ExactAmount hundredth() const;

    bool isValid() const { return m_valid; }
    // -1, 0 or 1; 0 for an invalid figure.
    int sign() const;
    // Whole rials by the rule; empty when invalid or past 64 bits.
    std::optional<qint64> rounded(Rounding::Rule rule) const;

private:
    __extension__ typedef __int128 Wide;
    ExactAmount(Wide digits, int exponent, bool valid) : m_digits(digits), m_exponent(exponent), m_valid(valid) {}
    static ExactAmount invalid() { return ExactAmount(0, 0, false); }
    static bool fits(Wide value);
    // The same figure with its exponent brought down to at most target.
    ExactAmount alignedTo(int target) const;

    Wide m_digits = 0;
    int m_exponent = 0;
    bool m_valid = true;
};
