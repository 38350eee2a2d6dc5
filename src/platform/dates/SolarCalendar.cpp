#include "platform/dates/SolarCalendar.h"

#include <array>

namespace {

// Years in which the pattern of leap years shifts (Borkowski's break years
// of the astronomical calendar). Between two of them the leap years follow a
// 33-year cycle counted from the earlier one.
constexpr std::array<int, 20> BreakYears = {
    -61, 9, 38, 199, 426, 686, 756, 818, 1111, 1181,
    1210, 1635, 2060, 2097, 2192, 2262, 2324, 2394, 2456, 3178};

// The method is written with truncating division; C++'s / and % already
// truncate, these names only keep the formulas readable.
constexpr int quot(int a, int b) { return a / b; }
constexpr int rem(int a, int b) { return a % b; }

// Days from Nowruz to the first of a month: six months of 31, then 30.
constexpr int daysBeforeMonth(int month)
{
    return (month - 1) * 31 - quot(month, 7) * (month - 7);
}

} // namespace

SolarCalendar::YearStart SolarCalendar::yearStart(int year)
{
    YearStart start;
    start.gregorianYear = year + 621;

    int leapsBefore = -14;  // leap days of the solar calendar up to the first break
    int previousBreak = BreakYears.front();
    int jump = 0;
    for (std::size_t i = 1; i < BreakYears.size(); ++i) {
        const int nextBreak = BreakYears[i];
        jump = nextBreak - previousBreak;
        if (year < nextBreak)
            break;
        leapsBefore += quot(jump, 33) * 8 + quot(rem(jump, 33), 4);
        previousBreak = nextBreak;
    }

    int n = year - previousBreak;
    leapsBefore += quot(n, 33) * 8 + quot(rem(n, 33) + 3, 4);
    if (rem(jump, 33) == 4 && jump - n == 4)
        ++leapsBefore;

    const int gy = start.gregorianYear;
    const int gregorianLeapsBefore = quot(gy, 4) - quot((quot(gy, 100) + 1) * 3, 4) - 150;
    start.marchDay = 20 + leapsBefore - gregorianLeapsBefore;

    // Close to the next break the cycle is counted from the break's end.
    if (jump - n < 6)
        n = n - jump + quot(jump + 4, 33) * 33;
    int leap = rem(rem(n + 1, 33) - 1, 4);
    if (leap == -1)
        leap = 4;
    start.yearsSinceLeap = leap;
    return start;
}

qint64 SolarCalendar::firstJulianDay(int year)
{
    const YearStart start = yearStart(year);
    return QDate(start.gregorianYear, 3, start.marchDay).toJulianDay();
}

bool SolarCalendar::isSupportedYear(int year)
{
    return year >= FirstYear && year <= LastYear;
}

bool SolarCalendar::isLeapYear(int year)
{
    return isSupportedYear(year) && yearStart(year).yearsSinceLeap == 0;
}

int SolarCalendar::daysInMonth(int year, int month)
{
    if (month < 1 || month > 12)
        return 0;
    if (month <= 6)
        return 31;
    if (month <= 11)
        return 30;
    return isLeapYear(year) ? 30 : 29;
}

bool SolarCalendar::isValid(const Date &date)
{
    return isSupportedYear(date.year) && date.day >= 1
        && date.day <= daysInMonth(date.year, date.month);
}

bool SolarCalendar::isAcceptable(const Date &date)
{
    return isValid(date)
        || (isSupportedYear(date.year) && date.month == 12 && date.day == 30);
}

std::optional<qint64> SolarCalendar::toJulianDay(const Date &date)
{
    if (!isAcceptable(date))
        return std::nullopt;
    // 12/30 of a common year lands on the next Nowruz by this same sum.
    return firstJulianDay(date.year) + daysBeforeMonth(date.month) + date.day - 1;
}

SolarCalendar::Date SolarCalendar::fromJulianDay(qint64 julianDay)
{
    const QDate gregorian = QDate::fromJulianDay(julianDay);
    if (!gregorian.isValid())
        return {};
    int year = gregorian.year() - 621;
    if (year < FirstYear || year > LastYear)
        return {};

    const YearStart start = yearStart(year);
    qint64 k = julianDay - QDate(start.gregorianYear, 3, start.marchDay).toJulianDay();
    if (k < 0) {
        // Between 1 January and Nowruz: the last months of the year before.
        --year;
        if (year < FirstYear)
            return {};
        k += 179;  // days from 7/1 of the year before to its 12/29, plus one
        if (start.yearsSinceLeap == 1)
            ++k;
    } else if (k <= 185) {
        return {year, int(1 + k / 31), int(k % 31 + 1)};
    } else {
        k -= 186;
    }
    return {year, int(7 + k / 30), int(k % 30 + 1)};
}

QDate SolarCalendar::toGregorian(const Date &date)
{
    const std::optional<qint64> julianDay = toJulianDay(date);
    return julianDay ? QDate::fromJulianDay(*julianDay) : QDate();
}

SolarCalendar::Date SolarCalendar::fromGregorian(const QDate &date)
{
    return date.isValid() ? fromJulianDay(date.toJulianDay()) : Date();
}

SolarCalendar::Date SolarCalendar::today()
{
    return fromGregorian(QDate::currentDate());
}

SolarCalendar::Date SolarCalendar::parse(const QString &text)
{
    if (text.size() != 10 || text[4] != u'/' || text[7] != u'/')
        return {};
    for (int i : {0, 1, 2, 3, 5, 6, 8, 9}) {
        if (text[i] < u'0' || text[i] > u'9')
            return {};
    }
    const Date date{text.left(4).toInt(), text.mid(5, 2).toInt(), text.mid(8, 2).toInt()};
    // A "00" month would read as a null Date anyway; say so plainly.
    return date.month == 0 ? Date() : date;
}

QString SolarCalendar::format(const Date &date)
{
    return QStringLiteral("%1/%2/%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}
