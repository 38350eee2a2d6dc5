/*
 * Turns a Gregorian day into the texts the main form shows; SolarCalendar does the calendar
 * conversion.
 */
#include "frame/main/ProgramDate.h"

#include "platform/dates/SolarCalendar.h"

QString ProgramDate::solarText(const QDate &day)
{
    return SolarCalendar::format(SolarCalendar::fromGregorian(day));
}

QString ProgramDate::dayName(const QDate &day)
{
    static const char *const names[] = {"دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه", "شنبه", "یکشنبه"};
    const int weekday = day.dayOfWeek();   // 1 Monday .. 7 Sunday
    // An invalid date has weekday 0 and gives an empty name.
    return weekday >= 1 && weekday <= 7 ? QString::fromUtf8(names[weekday - 1]) : QString();
}
