/*
 * Turns values into grid text by a display pattern, and reads typed numbers back. A pattern is
 * reduced to digit counts first; whole figures are then built from unsigned digits, while a real
 * under a pattern with decimals goes through a fixed-point text whose optional zeros are trimmed.
 * Both ways add the sign last, when it is known whether a nonzero digit is left. Text values go
 * through the same parsers as typed input, and text that is no number comes out unchanged.
 */
#include "DisplayFormat.h"

#include "platform/data/MemoryTable.h"

#include <algorithm>
#include <cmath>

namespace {

struct Pattern
{
    bool thousands = false;
    int minInt = 0;     // "0" digits before the point
    int minDec = 0;     // "0" digits after it
    int maxDec = 0;     // all digits after it
};

// The text before the first ";" is what counts, and digits are counted wherever they stand.
// "#,##0" gives thousands, minInt 1 and no decimals; "###.##" gives minInt 0, minDec 0 and maxDec
// 2.
Pattern parsePattern(const QString &text)
{
    Pattern p;
    const QString section = text.section(QLatin1Char(';'), 0, 0);
    const int point = section.indexOf(QLatin1Char('.'));
    const QString whole = point < 0 ? section : section.left(point);
    const QString fraction = point < 0 ? QString() : section.mid(point + 1);
    p.thousands = whole.contains(QLatin1Char(','));
    p.minInt = int(whole.count(QLatin1Char('0')));
    p.minDec = int(fraction.count(QLatin1Char('0')));
    p.maxDec = p.minDec + int(fraction.count(QLatin1Char('#')));
    return p;
}

// A comma goes in where the digits still to come are a multiple of three: in 1250000 that is
// before i = 1 (six left) and i = 4 (three left), giving 1,250,000.
QString insertSeparators(const QString &digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 3);
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            out += QLatin1Char(',');
        out += digits.at(i);
    }
    return out;
}

QString wholePart(QString digits, const Pattern &p)
{
    if (digits == QLatin1String("0") && p.minInt == 0)
        digits.clear();
    // Padding comes before grouping so that added zeros are grouped too: 42 under "0,000" becomes
    // 0042, then 0,042.
    while (digits.size() < p.minInt)
        digits.prepend(QLatin1Char('0'));
    return p.thousands ? insertSeparators(digits) : digits;
}

QString withSign(bool negative, const QString &text)
{
    // A value rounded away to zeros loses its minus: -0.004 under "0.00" shows 0.00, not -0.00.
    const bool nonZero = std::any_of(text.cbegin(), text.cend(),
                                     [](QChar c) { return c.isDigit() && c != QLatin1Char('0'); });
    return negative && nonZero ? QLatin1Char('-') + text : text;
}

QString formatMagnitude(bool negative, const QString &digits, const Pattern &p)
{
    QString text = wholePart(digits, p);
    if (p.minDec > 0)
        text += QLatin1Char('.') + QString(p.minDec, QLatin1Char('0'));
    return withSign(negative, text);
}

QString formatWhole(qint64 value, const Pattern &p)
{
    const bool negative = value < 0;
    // Subtracting as unsigned gives the lowest qint64 its magnitude too, where negating it as
    // signed would overflow.
    const quint64 magnitude = negative ? quint64(0) - quint64(value) : quint64(value);
    return formatMagnitude(negative, QString::number(magnitude), p);
}

// Whole values past the 64-bit range (an unsigned figure, a real) are shown
// as the figure they are, never wrapped round into a negative one.
QString formatWholeReal(double value, const Pattern &p)
{
    // The limit lies just below the qint64 maximum of about 9.22e18; llround has no valid result
    // beyond that.
    if (std::fabs(value) < 9.2e18)
        return formatWhole(std::llround(value), p);
    return formatMagnitude(value < 0, QString::number(std::fabs(value), 'f', 0), p);
}

QString formatReal(double value, const Pattern &p)
{
    const QString fixed = QString::number(std::fabs(value), 'f', p.maxDec);
    const int point = int(fixed.indexOf(QLatin1Char('.')));
    QString fraction = point < 0 ? QString() : fixed.mid(point + 1);
    // Under "###.##" 12.5 is first 12.50 and loses one zero; 0.5 becomes .5, as its whole part is
    // an optional zero.
    while (fraction.size() > p.minDec && fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = wholePart(point < 0 ? fixed : fixed.left(point), p);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return withSign(value < 0, text);
}

} // namespace

QString DisplayFormat::format(const QVariant &value, const QString &pattern)
{
    if (value.isNull())
        return QString();
    if (pattern.isEmpty())
        return value.toString();
    const Pattern p = parsePattern(pattern);
    // Kept apart from the signed types, since toLongLong cannot hold the upper half of the
    // unsigned range.
    if (value.typeId() == QMetaType::ULongLong || value.typeId() == QMetaType::ULong)
        return formatMagnitude(false, QString::number(value.toULongLong()), p);
    if (MemoryTable::isWholeNumberType(value.typeId()))
        return formatWhole(value.toLongLong(), p);
    double real = 0;
    if (MemoryTable::isRealType(value.typeId())) {
        real = value.toDouble();
    } else if (const auto whole = parseInteger(value.toString())) {
        return formatWhole(*whole, p);
    } else if (const auto parsed = parseReal(value.toString())) {
        real = *parsed;
    } else {
        return value.toString();   // text in a number column is shown as it is
    }
    if (!std::isfinite(real))
        return value.toString();
    if (p.maxDec == 0)
        return formatWholeReal(real, p);
    return formatReal(real, p);
}

QString DisplayFormat::groupThousands(qint64 value)
{
    return formatWhole(value, parsePattern(QStringLiteral("#,##0")));
}

// Separators and blanks are dropped wherever they stand, without checking the grouping. Other
// characters stay in, so that "12a" fails in the conversion afterwards instead of passing as 12.
QString DisplayFormat::plainNumberText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u >= 0x06F0 && u <= 0x06F9)          // Persian digits
            out += QChar(u - 0x06F0 + '0');
        else if (u >= 0x0660 && u <= 0x0669)     // Arabic-Indic digits
            out += QChar(u - 0x0660 + '0');
        else if (u == 0x066B)                    // Arabic decimal separator
            out += QLatin1Char('.');
        else if (c == QLatin1Char(',') || u == 0x066C || c.isSpace())
            continue;
        else
            out += c;
    }
    return out;
}

// Gives nothing for "12.5" or a figure beyond qint64; format() then tries such a text as a real.
std::optional<qint64> DisplayFormat::parseInteger(const QString &text)
{
    bool ok = false;
    const qint64 n = plainNumberText(text).toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> DisplayFormat::parseReal(const QString &text)
{
    bool ok = false;
    const double d = plainNumberText(text).toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}
