/*
 * Converts between the rights numbers of the user form and the five-character texts stored per
 * column, and tests a single right in such a text. Reading always pads first, so short stored
 * texts need no special case.
 */
#include "hub/users/RightsString.h"

namespace RightsString {

namespace {
const QString kAllOn = QStringLiteral("11111");
const QString kPad = QStringLiteral("00000");

QString lastFive(const QString &text)
{
    return (kPad + text).right(5);
}
} // namespace

QString padded(const QString &stored)
{
    return lastFive(stored.trimmed());
}

quint16 grants(const QString &stored, quint16 right)
{
    // All lies outside the single-digit range, so it is answered before the range test.
    if (right == All)
        return isAllOn(stored) ? 1 : 0;
    if (right < Create || right > Show)
        return 0;
    // Create is the last character, show the first.
    const QChar digit = padded(stored).at(5 - right);
    return digit == QLatin1Char('1') ? 1 : 0;
}

bool isAllOn(const QString &stored)
{
    return padded(stored) == kAllOn;
}

QString fromRightsNumber(int number)
{
    if (number < 1)
        return QString::number(number);
    return lastFive(QString::number(number));
}

QString fromAdminNumber(int number)
{
    if (number < 1)
        return QString::number(number);
    // Binary digits would turn 1 into "00001", which isAllOn rejects.
    if (number == 1)
        return kAllOn;
    return lastFive(QString::number(number, 2));
}

} // namespace RightsString
