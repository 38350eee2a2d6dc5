#pragma once

#include <QDate>
#include <QString>

// The program date shown on the main form: the solar date of a day and the
// Persian name of its weekday, and the Gregorian text the change of day
// compares.
class ProgramDate
{
public:
    static QString solarText(const QDate &day);
    static QString dayName(const QDate &day);
    static QString gregorianText(const QDate &day) { return day.toString(QStringLiteral("yyyy/MM/dd")); }
};
