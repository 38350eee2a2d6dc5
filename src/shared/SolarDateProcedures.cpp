/*
 * Checks, shifts, measures and spells out solar dates held as text. The calculations first let
 * todayIfOpen replace a short text or an open bound with today's date, then parse it with
 * SolarCalendar. Day steps and differences run over Julian day numbers, month and year steps over
 * a running count of months. A date that cannot be used goes to reportBadDate, and the result is
 * then empty or zero. Today's date, the fiscal period, the message box and the error reporter come
 * from the virtual hooks of the inheriting class.
 */
#include "shared/SolarDateProcedures.h"

#include "platform/text/PersianNumberWords.h"
#include "platform/dates/SolarCalendar.h"

#include <QComboBox>
#include <algorithm>

namespace {

constexpr int ErrorMessage = 1;  // message type of the one-button box

const QString OpenStart = QStringLiteral("1300/01/01");
const QString OpenEnd = QStringLiteral("1500/01/01");

const char *const MonthNames[12] = {
    "فروردین", "اردیبهشت", "خرداد", "تیر", "مرداد", "شهریور",
    "مهر", "آبان", "آذر", "دی", "بهمن", "اسفند"};

// There is no range check, so month must be 1 to 12; PRO_Data4Alpha makes sure of it with
// hasDateShape before calling.
QString monthName(int month)
{
    return QString::fromUtf8(MonthNames[month - 1]);
}

// The texts of the date checks; the inner triple blanks are what users know.
namespace Texts {
const QString BadDay = QStringLiteral("روز   تاریخ وارده نادرست است");
const QString BadMonth = QStringLiteral("ماه   تاریخ وارده نادرست است");
const QString OutsidePeriod = QStringLiteral("تاریخ وارده در بازه تاریخی دوره مالی نیست");
const QString BeforeToday = QStringLiteral("تاریخ وارده از تاریخ روز   کوچکتر   است");
const QString AfterToday = QStringLiteral("تاریخ وارده از تاریخ روز   بزرگتر   است");
const QString ErrorCaption = QStringLiteral("خطا");
const QString WarningCaption = QStringLiteral("هشدار");
const QString BackButton = QStringLiteral("بازگشت");
const QString GoOnButton = QStringLiteral("ادامه");
} // namespace Texts

// Zero lies outside the valid months and days, so a text that is not a number fails the date check
// like "00" does.
int numberOrZero(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// The date check allows 31 days in the first half-year and 30 after it,
// whatever the year, so 12/30 passes in common years too.
int largestDayToAccept(int month)
{
    return month <= 6 ? 31 : 30;
}

// A coarse test that allows day 31 in every month. It mainly keeps the month fit for the name
// table and for the month count.
bool hasDateShape(const SolarCalendar::Date &date)
{
    return date.year >= 1 && date.month >= 1 && date.month <= 12 && date.day >= 1
        && date.day <= 31;
}

// Dates are written with the Persian letters of the month names; the amount
// speller keeps the Arabic yeh and kaf that printed amounts have always had.
QString numberInWords(int n)
{
    return PersianNumberWords::amountInWords(n)
        .replace(QChar(0x064A), QChar(0x06CC))   // ي -> ی
        .replace(QChar(0x0643), QChar(0x06A9));  // ك -> ک
}

} // namespace

bool SolarDateProcedures::PRO_Ts_Tarikh(const QString &AppDateNow, const QString &Trkh_In,
                                        bool Ts_MinFrom_NowData, bool Ts_MaxFrom_NoeData,
                                        bool /*Ts_Continue_IfError*/, bool TS4_ShowError_YMD,
                                        bool Ts4_ShowErrorPeriodInput)
{
    const QString reference = AppDateNow.size() < 10 ? todaySolar() : AppDateNow;
    // The parts are taken by position, so the text should already have ten characters:
    // "1403/01/05" gives 1 and 5, while "3/1/5" has nothing at position 5 and fails as month 0.
    const int month = numberOrZero(Trkh_In.mid(5, 2));
    const int day = numberOrZero(Trkh_In.right(2));

    if (month < 1 || month > 12 || day < 1 || day > largestDayToAccept(month)) {
        if (TS4_ShowError_YMD) {
            // When both parts are wrong, only the month is named. With messages switched off the
            // date is still refused, silently.
            const bool monthIsBad = month < 1 || month > 12;
            showMessage(monthIsBad ? Texts::BadMonth : Texts::BadDay, Texts::ErrorCaption,
                        Texts::BackButton, ErrorMessage);
        }
        return false;
    }

    // From here on a failed check does not end the method, so one date can bring up several
    // messages.
    bool acceptable = true;
    // Comparing as text gives date order because year, month and day are zero-padded and of fixed
    // width. Both ends of the period are accepted.
    if (Ts4_ShowErrorPeriodInput && (Trkh_In < periodStartDate() || Trkh_In > periodEndDate())) {
        showMessage(Texts::OutsidePeriod, Texts::WarningCaption, Texts::GoOnButton, ErrorMessage);
        acceptable = false;
    }
    // An earlier date is common (entering yesterday's papers): warn only.
    if (Ts_MinFrom_NowData && Trkh_In < reference)
        showMessage(Texts::BeforeToday, Texts::WarningCaption, Texts::GoOnButton, ErrorMessage);
    // A date equal to the reference passes; only a later one is refused.
    if (Ts_MaxFrom_NoeData && Trkh_In > reference) {
        showMessage(Texts::AfterToday, Texts::WarningCaption, Texts::GoOnButton, ErrorMessage);
        acceptable = false;
    }
    return acceptable;
}

QString SolarDateProcedures::PRO_DateUpChar2_10Char(const QString &InpDate) const
{
    const QString text = InpDate.trimmed();
    // Only the length is tested, so a long text comes back even if it is not a date.
    if (text.size() >= 10)
        return text;

    QString year = text.section(u'/', 0, 0);
    QString month = text.section(u'/', 1, 1);
    QString day = text.section(u'/', 2);
    // The missing leading digits come from the current year: in 1403, "3" takes "140" and "03"
    // takes "14", both giving 1403. The century is not adjusted, so "99" becomes 1499. An empty
    // year stays empty.
    if (!year.isEmpty() && year.size() < 4)
        year.prepend(currentYearText().left(4 - year.size()));
    if (month.size() == 1)
        month.prepend(u'0');
    if (day.size() == 1)
        day.prepend(u'0');
    return year + u'/' + month + u'/' + day;
}

int SolarDateProcedures::PRO_DaysBetween2Date(const QString &FirstDate,
                                              const QString &SecoundDate)
{
    // Each side knows only its own open bound: 1300/01/01 means today as the first date, but as
    // the second it is taken literally.
    const QString first = PRO_DateUpChar2_10Char(todayIfOpen(FirstDate, OpenBound::Start));
    const QString second = PRO_DateUpChar2_10Char(todayIfOpen(SecoundDate, OpenBound::End));
    const std::optional<qint64> from = SolarCalendar::toJulianDay(SolarCalendar::parse(first));
    const std::optional<qint64> to = SolarCalendar::toJulianDay(SolarCalendar::parse(second));
    if (!from || !to) {
        // If both dates are bad, only the first is reported. The 0 returned is also the answer for
        // two equal dates.
        reportBadDate(from ? second : first, "PRO_DaysBetween2Date");
        return 0;
    }
    // From 1403/01/01 to 1403/01/05 gives 4, and the reverse order gives -4.
    return int(*to - *from);
}

QString SolarDateProcedures::PRO_Date_IncDec(const QString &Date4Work, int IncDec_Value)
{
    const QString text = todayIfOpen(Date4Work, OpenBound::Start);
    const std::optional<qint64> julianDay = SolarCalendar::toJulianDay(SolarCalendar::parse(text));
    // An unreadable start becomes a null date here, so the one test below covers it together with
    // a null result of the conversion back. Stepping by days crosses month ends by itself:
    // 1403/06/31 plus 1 is 1403/07/01.
    const SolarCalendar::Date result =
        julianDay ? SolarCalendar::fromJulianDay(*julianDay + IncDec_Value) : SolarCalendar::Date();
    if (result.isNull()) {
        reportBadDate(text, "PRO_Date_IncDec");
        return {};
    }
    return SolarCalendar::format(result);
}

QString SolarDateProcedures::PRO_Date_IncMonth(const QString &Date4Work, int IncDec_Value)
{
    return shiftMonths(Date4Work, IncDec_Value, true, "PRO_Date_IncMonth");
}

QString SolarDateProcedures::PRO_Date_IncYears(const QString &Date4Work, int IncDec_Value)
{
    // Widened before the multiplication, so a large number of years cannot overflow an int.
    return shiftMonths(Date4Work, qint64(IncDec_Value) * 12, false, "PRO_Date_IncYears");
}

quint16 SolarDateProcedures::PRO_GetDetails_OneDate(const QString &DateInput,
                                                    quint8 WhatUnit) const
{
    // Either open bound, or a short text, yields the parts of today's date.
    const QString date = todayIfOpen(DateInput, OpenBound::Both);
    QString part;
    switch (WhatUnit) {
    case 1: part = date.left(4); break;
    case 2: part = date.mid(5, 2); break;
    case 3: part = date.right(2); break;
    default: return 0;
    }
    bool ok = false;
    const quint16 value = part.toUShort(&ok);
    return ok ? value : 0;
}

QString SolarDateProcedures::PRO_Data4Alpha(const QString &Date4Work)
{
    // Today is not substituted here: an empty text is reported as a bad date.
    const SolarCalendar::Date date = SolarCalendar::parse(Date4Work.trimmed());
    if (!hasDateShape(date)) {
        reportBadDate(Date4Work, "PRO_Data4Alpha");
        return {};
    }
    return numberInWords(date.day) + u' ' + monthName(date.month) + u' '
        + numberInWords(date.year);
}

void SolarDateProcedures::PRO_AddMonthName2RzCombo(QComboBox *RzCombo_4Work,
                                                   bool Add_AllItem_InFirst)
{
    if (!RzCombo_4Work) {
        reportError(QStringLiteral("No combo box to fill with month names"),
                    QStringLiteral("PRO_AddMonthName2RzCombo"));
        return;
    }
    // Emptied first so that filling the same box again does not double the months. Clearing and
    // adding the first item change the current index, so slots connected to it run during the
    // fill.
    RzCombo_4Work->clear();
    if (Add_AllItem_InFirst)
        RzCombo_4Work->addItem(QStringLiteral("همه"), QStringLiteral("0"));
    // The month number is stored as text, so a lookup by data has to use "1", not the number 1.
    for (int month = 1; month <= 12; ++month)
        RzCombo_4Work->addItem(monthName(month), QString::number(month));
}

QString SolarDateProcedures::todayIfOpen(const QString &date, OpenBound bound) const
{
    const QString text = date.trimmed();
    // A text under ten characters is open whatever the bound. Longer ones must equal the bound's
    // text exactly, and Both accepts either.
    const bool open = text.size() < 10
        || (bound != OpenBound::End && text == OpenStart)
        || (bound != OpenBound::Start && text == OpenEnd);
    return open ? todaySolar() : text;
}

// The century for short dates. Before start-up has set today's date the
// clock's own date stands in, so a short date never loses its century.
QString SolarDateProcedures::currentYearText() const
{
    const SolarCalendar::Date today = SolarCalendar::parse(todaySolar().trimmed());
    return SolarCalendar::format(today.isNull() ? SolarCalendar::today() : today).left(4);
}

void SolarDateProcedures::reportBadDate(const QString &date, const char *procedure)
{
    reportError(QStringLiteral("Invalid solar date: ") + date, QString::fromLatin1(procedure));
}

// Months are counted on one line (year * 12 + month) so that going back
// past Farvardin borrows from the year just as going on past Esfand carries.
QString SolarDateProcedures::shiftMonths(const QString &Date4Work, qint64 months, bool clampDay,
                                         const char *procedure)
{
    const QString text = todayIfOpen(Date4Work, OpenBound::Start);
    const SolarCalendar::Date date = SolarCalendar::parse(text);
    // Checked before the arithmetic, since a month outside 1 to 12 would silently shift the count
    // into another year.
    if (!hasDateShape(date)) {
        reportBadDate(text, procedure);
        return {};
    }
    // The month is counted from 0 so that Esfand, as 11, stays in its year. For 1403/01 less one
    // month: 16836 - 1 = 16835, which divides into year 1402 with 11 left over, giving month 12.
    const qint64 index = qint64(date.year) * 12 + (date.month - 1) + months;
    const qint64 year = index / 12;  // below year 1 (any negative index) is refused next
    if (year < SolarCalendar::FirstYear || year > SolarCalendar::LastYear) {
        reportBadDate(text, procedure);
        return {};
    }
    // The range test above has already bounded the year, so narrowing it to int loses nothing.
    SolarCalendar::Date result{int(year), int(index - year * 12) + 1, date.day};
    // Month steps lower the day to the length of the target month: 1403/06/31 plus one month gives
    // 1403/07/30. Year steps pass false and keep the day as given.
    if (clampDay)
        result.day = std::min(result.day, SolarCalendar::daysInMonth(result.year, result.month));
    return SolarCalendar::format(result);
}
