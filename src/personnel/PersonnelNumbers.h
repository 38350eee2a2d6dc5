#pragma once

#include <QString>
#include <QtGlobal>

// How the personnel forms read and show the numbers typed in their fields:
// a field that does not hold a whole number counts as 0, amounts show with
// thousands separators, and leave hours keep two decimals.
class PersonnelNumbers
{
public:
    // The field's whole number with its separators taken out; 0 when it is
    // not one (or does not fit 64 bits).
    static qint64 wholeOrZero(const QString &text);
    // "1,234,567"
    static QString grouped(qint64 value);
    // Hours with two decimals in hundredths ("120", "7.5"); 0 when not a number.
    static qint64 hundredthsOrZero(const QString &text);
    // "120", "7.5", "7.25": no trailing zeros.
    static QString hoursText(qint64 hundredths);
    static qint64 hundredthsOf(double hours);
};
