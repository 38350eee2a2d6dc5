#pragma once

#include "platform/money/Rounding.h"

#include <QStringView>
#include <QtGlobal>
#include <optional>

// A decimal number held exactly, as digits × 10^exponent: the quantities and
// rates that money is multiplied by. Products with rials are formed in 128
// bits and rounded once, so no figure passes through a double.
class Decimal
{
public:
    Decimal() = default;
    static Decimal ofInteger(qint64 value) { return Decimal(value, 0); }

    // The shortest decimal that reads back as the same double: the figure a
    // user typed (0.3, 2.675). Empty for NaN and infinities.
    static std::optional<Decimal> fromDouble(double value);
    // "12", "-0.125", "1e19", "2.5E-3". Empty for anything else, and for
    // more significant digits than 64 bits hold.
    static std::optional<Decimal> fromText(QStringView text);

    qint64 digits() const { return m_digits; }
    int exponent() const { return m_exponent; }
    bool isZero() const { return m_digits == 0; }

    // this × factor, rounded once by the rule; empty when the result does
    // not fit 64 bits.
    std::optional<qint64> times(qint64 factor, Rounding::Rule rule) const;
    std::optional<qint64> toInteger(Rounding::Rule rule) const { return times(1, rule); }

private:
    Decimal(qint64 digits, int exponent) : m_digits(digits), m_exponent(exponent) {}

    qint64 m_digits = 0;
    int m_exponent = 0;
};
