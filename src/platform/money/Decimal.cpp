#include "platform/money/Decimal.h"

#include "platform/money/WideInteger.h"

#include <charconv>
#include <cmath>

using WideInteger::Wide;

namespace {

constexpr int kMaxDigits = 18;        // every 18-digit number fits 64 bits
constexpr int kMaxExponent = 100000;  // far past anything a double or a field holds
constexpr int kMaxWidePower = 38;     // 10^38 < 2^127

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

Wide powerOfTen(int n)
{
    Wide p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// The exponent part after "e": a sign and digits.
std::optional<int> exponentOf(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        return std::nullopt;
    int value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        value = value * 10 + (text[i].unicode() - '0');
        if (value > kMaxExponent)
            return std::nullopt;
    }
    return negative ? -value : value;
}

// The magnitude (product of 64-bit figures, < 2^123) times 10^exponent,
// rounded once by the rule.
std::optional<qint64> scaled(Wide product, int exponent, Rounding::Rule rule)
{
    if (product == 0)
        return 0;
    if (exponent >= 0) {
        for (int i = 0; i < exponent; ++i) {
            product *= 10;
            if (!WideInteger::narrow(product))
                return std::nullopt;
        }
        return WideInteger::narrow(product);
    }
    if (-exponent <= kMaxWidePower)
        return WideInteger::narrow(WideInteger::roundedQuotient(product, powerOfTen(-exponent), rule));
    // Smaller than any half: only rounding up leaves something.
    if (rule == Rounding::Rule::Up)
        return product < 0 ? -1 : 1;
    return 0;
}

} // namespace

std::optional<Decimal> Decimal::fromDouble(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char buffer[64];
    // Scientific form: the shortest digits that read back as the value. The
    // plain form writes large whole doubles with all their binary digits.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    if (result.ec != std::errc())
        return std::nullopt;
    return fromText(QString::fromLatin1(buffer, result.ptr - buffer));
}

std::optional<Decimal> Decimal::fromText(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    qint64 digits = 0;
    int significant = 0;
    int exponent = 0;
    int pendingZeros = 0;
    bool anyDigit = false;
    bool afterPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('.') && !afterPoint) {
            afterPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        const int d = c.unicode() - '0';
        if (afterPoint)
            --exponent;
        if (d == 0) {
            // Leading zeros carry no digit; inner and trailing ones wait
            // until a digit after them shows which they are.
            if (digits != 0)
                ++pendingZeros;
            continue;
        }
        if (significant + pendingZeros + 1 > kMaxDigits)
            return std::nullopt;
        for (; pendingZeros > 0; --pendingZeros, ++significant)
            digits *= 10;
        digits = digits * 10 + d;
        ++significant;
    }
    // Trailing zeros stay out of the digits: "1500000000" and "1.5e9" are
    // the same value with the same digits.
    exponent += pendingZeros;
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size()) {
        if (text[i] != QLatin1Char('e') && text[i] != QLatin1Char('E'))
            return std::nullopt;
        const auto e = exponentOf(text.mid(i + 1));
        if (!e)
            return std::nullopt;
        exponent += *e;
    }
    if (digits == 0)
        exponent = 0;
    if (exponent > kMaxExponent || exponent < -kMaxExponent)
        return std::nullopt;
    return Decimal(negative ? -digits : digits, exponent);
}

std::optional<qint64> Decimal::times(qint64 factor, Rounding::Rule rule) const
{
    return scaled(Wide(m_digits) * factor, m_exponent, rule);
}
