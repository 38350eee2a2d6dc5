#pragma once

#include <QDate>
#include <QString>
#include <optional>

// The Solar Hijri (Persian) calendar as the official astronomical calendar
// keeps it, computed with the break-year method that the usual Jalali
// libraries share. We do not use QCalendar's Jalali system: its 33-year rule
// puts the leap day in the wrong year for some years from 1436 on.
//
// Dates travel through the program as "yyyy/mm/dd" texts; this class only
// converts. One leniency is deliberate: 12/30 of a common year is accepted
// and stands for the day after 12/29, i.e. 1/1 of the next year, because
// users type it and the date checks let it through.
class SolarCalendar
{
public:
    struct Date
    {
        int year = 0;
        int month = 0;
        int day = 0;

        bool isNull() const { return month == 0; }
        bool operator==(const Date &) const = default;
    };

    // The years the break table covers (and that fit a four-digit text).
    static constexpr int FirstYear = 1;
    static constexpr int LastYear = 3177;

    static bool isSupportedYear(int year);
    static bool isLeapYear(int year);
    // 31, 30, 29 or 30 by month and leap year; 0 for a month outside 1..12.
    static int daysInMonth(int year, int month);
    // A real calendar day.
    static bool isValid(const Date &date);
    // A real calendar day, or 12/30 of a common year.
    static bool isAcceptable(const Date &date);

    // Julian day number (the one QDate uses); empty when not acceptable.
    static std::optional<qint64> toJulianDay(const Date &date);
    // A null Date when the day falls outside the supported years.
    static Date fromJulianDay(qint64 julianDay);

    // An invalid QDate when the solar date is not acceptable.
    static QDate toGregorian(const Date &date);
    // A null Date for an invalid QDate or one outside the supported years.
    static Date fromGregorian(const QDate &date);

    static Date today();

    // Strictly "yyyy/mm/dd" with digits; a null Date otherwise. The numbers
    // themselves are not checked against the calendar.
    static Date parse(const QString &text);
    // "yyyy/mm/dd", zero-padded.
    static QString format(const Date &date);

private:
    struct YearStart
    {
        int gregorianYear = 0;
        int marchDay = 0;        // day of March on which the year begins
        int yearsSinceLeap = 0;  // 0 in a leap year
    };
    static YearStart yearStart(int year);
    static qint64 firstJulianDay(int year);
};
