#include "database/procedures/personnel/WorkTimeProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/dates/SolarCalendar.h"

#include <QDate>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kLargestRate = 999999999;      // nine digits
constexpr qint64 kLargestLeaveHundredths = 999999;   // decimal(6, 2)
constexpr int kFriday = 5;

const QStringList kRateFields{u"NormalHours"_s, u"PlusHours"_s, u"MinusHours"_s, u"MissionHours"_s,
                              u"PlusHoursHoliDay"_s, u"AbsenceHoursHoliDay"_s};
// The save's parameters of those fields, in the same order.
const QStringList kRateParams{u"@NormalHours_In"_s, u"@PlusHours_In"_s, u"@MinusHours"_s, u"@MissionHours"_s,
                              u"@PlusHoursHoliDay"_s, u"@AbsenceHoursHoliDay"_s};

// A year without its row answers a row of zeros with id 0, which the save
// takes as the year's first.
DataSet yearRates(ProcedureContext &c)
{
    const QString columns = u"ID, NormalHours, PlusHours, MinusHours, MissionHours, PlusHoursHoliDay, "
                            "AbsenceHoursHoliDay, LeaveWorkHours"_s;
    DataSet rates = c.db().query(u"SELECT "_s + columns + u" FROM IOMinusPlusHours WHERE YearsID = :year"_s,
                                 {{u"year"_s, c.integer(u"@YearsID_In"_s)}});
    if (rates.IsEmpty())
        return DataSet(columns.split(u", "_s), {{0, 0, 0, 0, 0, 0, 0, 0}});
    return rates;
}

// Leave hours arrive as a decimal of two places; they are checked in
// hundredths so that nothing past the column's six digits is stored.
double leaveHours(const ProcedureContext &c)
{
    const qint64 hundredths = qRound64(c.real(u"@LeaveWorkHours"_s) * 100.0);
    if (hundredths < 0 || hundredths > kLargestLeaveHundredths)
        throw DbError(u"جمع مرخصی سال باید بین 0 تا 9999.99 ساعت باشد"_s);
    return double(hundredths) / 100.0;
}

QVariantMap rateValues(const ProcedureContext &c)
{
    QVariantMap v;
    for (qsizetype i = 0; i < kRateFields.size(); ++i) {
        const qint64 rate = c.int64(kRateParams.at(i));
        if (rate < 0 || rate > kLargestRate)
            throw DbError(u"مبلغ هر ساعت باید بین 0 تا 999,999,999 ریال باشد"_s);
        v.insert(kRateFields.at(i), rate);
    }
    v.insert(u"LeaveWorkHours"_s, leaveHours(c));
    v.insert(u"year"_s, c.integer(u"@YearsID_In"_s));
    return v;
}

// @ID_In 0 makes the year's row; a year holds one row, so a second first
// save (from another workstation) changes the row the first one made.
DataSet createEditRates(ProcedureContext &c)
{
    Database &db = c.db();
    QVariantMap v = rateValues(c);
    qint64 id = c.int64(u"@ID_In"_s);
    if (id <= 0)
        id = db.scalar(u"SELECT ID FROM IOMinusPlusHours WHERE YearsID = :year"_s, {{u"year"_s, v.value(u"year"_s)}})
                 .toLongLong();
    QStringList sets;
    for (const QString &field : kRateFields)
        sets << field + u" = :"_s + field;
    sets << u"LeaveWorkHours = :LeaveWorkHours"_s;
    if (id <= 0)
        return DataSet::expr1(db.insert(u"INSERT INTO IOMinusPlusHours (YearsID, "_s + kRateFields.join(u", "_s) +
                                            u", LeaveWorkHours) VALUES (:year, :"_s + kRateFields.join(u", :"_s) +
                                            u", :LeaveWorkHours)"_s,
                                        v, u"ID"_s));
    v.insert(u"id"_s, id);
    if (db.exec(u"UPDATE IOMinusPlusHours SET "_s + sets.join(u", "_s) + u" WHERE ID = :id AND YearsID = :year"_s, v)
        == 0)
        throw DbError(u"ردیف مبالغ ساعت کار این سال پیدا نشد"_s);
    return DataSet::expr1(id);
}

const QStringList &monthNames()
{
    static const QStringList names{u"فروردین"_s, u"اردیبهشت"_s, u"خرداد"_s, u"تیر"_s,  u"مرداد"_s, u"شهریور"_s,
                                   u"مهر"_s,     u"آبان"_s,     u"آذر"_s,   u"دی"_s, u"بهمن"_s,  u"اسفند"_s};
    return names;
}

int fridaysOf(int year, int month)
{
    const QDate first = SolarCalendar::toGregorian({year, month, 1});
    const int days = SolarCalendar::daysInMonth(year, month);
    int fridays = 0;
    for (int d = 0; d < days; ++d)
        fridays += first.addDays(d).dayOfWeek() == kFriday ? 1 : 0;
    return fridays;
}

// The official holidays of the month that fall on other days than Friday.
int holidaysOf(Database &db, int year, int month)
{
    const DataSet dates = db.query(u"SELECT HoliDate FROM IOHoliday WHERE HoliDate LIKE :month"_s,
                                   {{u"month"_s, SolarCalendar::format({year, month, 1}).left(8) + u"%"_s}});
    int holidays = 0;
    for (const QVariantList &row : dates.allRows()) {
        const SolarCalendar::Date date = SolarCalendar::parse(row.value(0).toString());
        if (SolarCalendar::isValid(date) && date.year == year && date.month == month
            && SolarCalendar::toGregorian(date).dayOfWeek() != kFriday)
            ++holidays;
    }
    return holidays;
}

// Twelve rows: the days of the month by the solar calendar, its Fridays,
// the holidays of the company's holiday table on other days, the working
// days left and their hours at the company's daily working hours.
DataSet monthStatus(ProcedureContext &c)
{
    Database &db = c.db();
    const int year = c.integer(u"@YearsID_In"_s);
    if (!SolarCalendar::isSupportedYear(year))
        throw DbError(u"سال %1 در تقویم نیست"_s.arg(year));
    const qint64 dailyHours =
        db.scalar(u"SELECT COALESCE(MAX(DailyWorkHours), 8) FROM IOWorkSetting"_s).toLongLong();
    DataSet months({u"MonthID"_s, u"MonthNamed"_s, u"AllDay"_s, u"HoliDay"_s, u"LaveDay"_s, u"WorkDay"_s,
                    u"AllHourMonth"_s});
    for (int month = 1; month <= 12; ++month) {
        const int days = SolarCalendar::daysInMonth(year, month);
        const int fridays = fridaysOf(year, month);
        const int holidays = holidaysOf(db, year, month);
        const int work = days - fridays - holidays;
        months.appendRow({month, monthNames().at(month - 1), days, fridays, holidays, work, work * dailyHours});
    }
    return months;
}

} // namespace

void registerWorkTimeProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_IOMinusPlusHours"_s, {u"@YearsID_In"_s}, yearRates);
    registry.add(u"AA_CreateEdit_IOMinusPlusHours"_s,
                 {u"@ID_In"_s, u"@YearsID_In"_s, u"@NormalHours_In"_s, u"@PlusHours_In"_s, u"@MinusHours"_s,
                  u"@MissionHours"_s, u"@PlusHoursHoliDay"_s, u"@AbsenceHoursHoliDay"_s, u"@LeaveWorkHours"_s},
                 createEditRates);
    registry.add(u"AV_IOMonthStausWork"_s, {u"@YearsID_In"_s}, monthStatus);
}
