/*
 * Finds the largest code of the wanted length and prefix and adds one to its text. Codes are
 * compared and incremented as digit strings, so no integer type limits their length.
 */
#include "database/procedures/lookups/NextBarcode.h"

namespace NextBarcode {

namespace {

bool allDigits(const QString &text)
{
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return !text.isEmpty();
}

// Decimal increment of a digit string; empty when it overflows its length.
QString increment(QString digits)
{
    // The carry moves left: 1299 becomes 1290, then 1200, then 1300.
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits.at(i) != QLatin1Char('9')) {
            digits[i] = QChar(digits.at(i).unicode() + 1);
            return digits;
        }
        digits[i] = QLatin1Char('0');
    }
    return QString();
}

} // namespace

QString after(const QStringList &inUse, int length, const QString &companyPrefix)
{
    if (length == 0)
        length = kDefaultLength;
    // A prefix holding any other character is dropped as a whole, not refused.
    const QString prefix = allDigits(companyPrefix) ? companyPrefix : QString();
    if (length <= prefix.size())
        return QString();
    QString largest;
    for (const QString &raw : inUse) {
        const QString code = raw.trimmed();
        // Same length, so text order is number order.
        if (code.size() == length && allDigits(code) && code.startsWith(prefix) && code > largest)
            largest = code;
    }
    if (largest.isEmpty())
        return prefix + QString(length - prefix.size() - 1, QLatin1Char('0')) + QLatin1Char('1');
    // With prefix 62 and length 5, 62999 becomes 63000, which has left the prefix, so the answer
    // is empty.
    const QString next = increment(largest);
    return next.startsWith(prefix) ? next : QString();
}

} // namespace NextBarcode
