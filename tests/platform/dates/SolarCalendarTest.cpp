/*
 * Checks the Solar Hijri calendar arithmetic against fixed dates, leap year lists and a walk over
 * two centuries of days. Julian day numbers are the common ground: the walk and the month-end
 * cases add one to a day number and look at the date that comes back. Validity is tested at two
 * levels, since a 30th of the last month in a common year is not valid yet still converts. Dates
 * that cannot convert give an empty result or a null date, not an exception.
 */
#include "platform/dates/SolarCalendar.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {

using Date = SolarCalendar::Date;

// Nowruz and a few other days whose Gregorian date is a matter of record.
struct KnownDay
{
    Date solar;
    QDate gregorian;
};

// Leap days sit next to the Nowruz that follows them: 1399/12/30 is 20 March 2021 and 1400/01/01
// is 21 March 2021, so a slip of one day at the year's end shows.
const KnownDay KnownDays[] = {
    {{1300, 1, 1}, QDate(1921, 3, 21)},
    {{1357, 11, 22}, QDate(1979, 2, 11)},
    {{1375, 1, 1}, QDate(1996, 3, 20)},
    {{1395, 1, 1}, QDate(2016, 3, 20)},
    {{1398, 1, 1}, QDate(2019, 3, 21)},
    {{1399, 1, 1}, QDate(2020, 3, 20)},
    {{1399, 12, 30}, QDate(2021, 3, 20)},
    {{1400, 1, 1}, QDate(2021, 3, 21)},
    {{1402, 1, 1}, QDate(2023, 3, 21)},
    {{1403, 1, 1}, QDate(2024, 3, 20)},
    {{1403, 12, 30}, QDate(2025, 3, 20)},
    {{1404, 1, 1}, QDate(2025, 3, 21)},
};

TEST(SolarCalendar, KnownDaysConvertBothWays)
{
    // Both directions are compared with the table and not with each other, since two conversions
    // that are wrong by the same amount would still agree.
    for (const KnownDay &known : KnownDays) {
        const QString solar = SolarCalendar::format(known.solar);
        EXPECT_EQ(SolarCalendar::toGregorian(known.solar), known.gregorian) << qPrintable(solar);
        EXPECT_EQ(SolarCalendar::fromGregorian(known.gregorian), known.solar) << qPrintable(solar);
    }
}

TEST(SolarCalendar, LeapYearsOf1395To1412)
{
    // The leap years are mostly four years apart, but 1403 to 1408 is a gap of five.
    const QList<int> leap = {1395, 1399, 1403, 1408, 1412};
    for (int year = 1395; year <= 1412; ++year) {
        EXPECT_EQ(SolarCalendar::isLeapYear(year), leap.contains(year)) << year;
        EXPECT_EQ(SolarCalendar::daysInMonth(year, 12), leap.contains(year) ? 30 : 29) << year;
    }
}

// The astronomical calendar, not the 33-year arithmetic rule: the leap day
// falls in 1436 (not 1437) and 1469 (not 1470).
TEST(SolarCalendar, LeapYearsOf1430To1475FollowTheAstronomicalCalendar)
{
    // Five-year gaps fall at 1436 to 1441 and at 1469 to 1474.
    const QList<int> leap = {1432, 1436, 1441, 1445, 1449, 1453, 1457, 1461, 1465, 1469, 1474};
    for (int year = 1430; year <= 1475; ++year)
        EXPECT_EQ(SolarCalendar::isLeapYear(year), leap.contains(year)) << year;
    EXPECT_EQ(SolarCalendar::toGregorian({1437, 1, 1}), QDate(2058, 3, 21));
    EXPECT_EQ(SolarCalendar::toGregorian({1436, 12, 30}), QDate(2058, 3, 20));
}

// Every day of 1300..1500 once: the days follow each other without a gap or
// repeat, each year has the length its leap flag says, and the conversion
// comes back to where it started.
TEST(SolarCalendar, EveryDayOf1300To1500IsOneDayAfterThePrevious)
{
    const qint64 first = *SolarCalendar::toJulianDay({1300, 1, 1});
    const qint64 end = *SolarCalendar::toJulianDay({1501, 1, 1});
    // The walk needs a day before its first one; 1299 is a common year, so that day is the 29th.
    Date previous = SolarCalendar::fromJulianDay(first - 1);
    ASSERT_EQ(previous, (Date{1299, 12, 29}));
    // The end is the first day of 1501 and is left out, so 1500 is walked to its last day.
    for (qint64 day = first; day < end; ++day) {
        const Date date = SolarCalendar::fromJulianDay(day);
        ASSERT_TRUE(SolarCalendar::isValid(date)) << day;
        const bool nextDay = date.day == previous.day + 1 && date.month == previous.month;
        // A month may end only on the length daysInMonth gives for it, so 1403/06/31 to 1403/07/01
        // passes and 1403/06/30 to 1403/07/01 does not.
        const bool nextMonth = date.day == 1 && previous.day == SolarCalendar::daysInMonth(previous.year, previous.month)
            && (date.month == previous.month + 1 || (date.month == 1 && previous.month == 12 && date.year == previous.year + 1));
        ASSERT_TRUE(nextDay || nextMonth) << qPrintable(SolarCalendar::format(previous)) << " -> " << qPrintable(SolarCalendar::format(date));
        ASSERT_EQ(SolarCalendar::toJulianDay(date), day);
        previous = date;
    }
}

TEST(SolarCalendar, MonthEndsCarryIntoTheNextMonthAndYear)
{
    const struct { Date from, next; } cases[] = {
        {{1403, 1, 31}, {1403, 2, 1}},
        {{1403, 6, 31}, {1403, 7, 1}},
        {{1403, 7, 30}, {1403, 8, 1}},
        {{1402, 12, 29}, {1403, 1, 1}},
        {{1403, 12, 29}, {1403, 12, 30}},
        {{1403, 12, 30}, {1404, 1, 1}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SolarCalendar::fromJulianDay(*SolarCalendar::toJulianDay(c.from) + 1), c.next)
            << qPrintable(SolarCalendar::format(c.from));
}

// Users type 12/30 in any year; in a common year it means the next Nowruz.
TEST(SolarCalendar, Day30OfLastMonthOfACommonYearIsTheNextNowruz)
{
    const Date typed{1402, 12, 30};
    EXPECT_FALSE(SolarCalendar::isValid(typed));
    EXPECT_TRUE(SolarCalendar::isAcceptable(typed));
    EXPECT_EQ(SolarCalendar::toGregorian(typed), QDate(2024, 3, 20));
    EXPECT_EQ(SolarCalendar::toJulianDay(typed), SolarCalendar::toJulianDay({1403, 1, 1}));
}

TEST(SolarCalendar, ImpossibleDatesDoNotConvert)
{
    // The 31st is one too many even for the tolerated 1402/12/30, and the years 0 and 3178 lie
    // outside the supported range.
    const Date impossible[] = {{1403, 7, 31}, {1403, 13, 1}, {1403, 0, 5}, {1403, 1, 0},
                               {1402, 12, 31}, {0, 1, 1}, {3178, 1, 1}};
    for (const Date &date : impossible) {
        EXPECT_FALSE(SolarCalendar::toJulianDay(date)) << qPrintable(SolarCalendar::format(date));
        EXPECT_FALSE(SolarCalendar::toGregorian(date).isValid()) << qPrintable(SolarCalendar::format(date));
    }
    EXPECT_TRUE(SolarCalendar::fromGregorian(QDate()).isNull());
}

TEST(SolarCalendar, ParsesOnlyTheTenCharacterForm)
{
    EXPECT_EQ(SolarCalendar::parse("1403/07/05"), (Date{1403, 7, 5}));
    EXPECT_EQ(SolarCalendar::format({1403, 7, 5}), "1403/07/05");
    // The last but one text has the right shape but month 00, so the parser checks the values as
    // well as the form.
    for (const char *text : {"1403/7/5", "1403-07-05", " 1403/07/05", "14o3/07/05", "1403/00/05", ""})
        EXPECT_TRUE(SolarCalendar::parse(QString::fromLatin1(text)).isNull()) << text;
}

} // namespace
