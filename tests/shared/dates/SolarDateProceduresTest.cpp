/*
 * Runs the solar date procedures against a pinned today and fiscal period, mostly as tables of
 * input and expected result. FixedDayProcedures overrides the hooks through which the procedures
 * learn the date, show boxes and report errors, so what they would show lands in lists the tests
 * compare. Tables that check those lists build a new object for each row, so no row sees another's
 * boxes or errors.
 */
#include "platform/dates/SolarCalendar.h"
#include "shared/SolarDateProcedures.h"
#include "support/QtPrinters.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

// One recorded box. The defaulted comparison covers the four fields, so whole lists of boxes can
// be compared at once.
struct Shown
{
    QString text, caption, button;
    int type = -1;
    bool operator==(const Shown &) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shown;
// without it a failed comparison would print raw bytes.
void PrintTo(const Shown &s, std::ostream *os)
{
    *os << qPrintable(s.text) << " | " << qPrintable(s.caption) << " | "
        << qPrintable(s.button) << " | " << s.type;
}

// Today is 1403/05/10 and the fiscal period is the year 1403; boxes and
// error reports are recorded instead of shown.
class FixedDayProcedures : public SolarDateProcedures
{
public:
    // Left changeable so that a test can clear it and reach the fallback to the clock.
    QString today = QStringLiteral("1403/05/10");
    QList<Shown> shown;
    QStringList errors;

protected:
    QString todaySolar() const override { return today; }
    QString periodStartDate() const override { return QStringLiteral("1403/01/01"); }
    QString periodEndDate() const override { return QStringLiteral("1403/12/30"); }
    int showMessage(const QString &text, const QString &caption, const QString &button,
                    int msgType) override
    {
        shown.append({text, caption, button, msgType});
        // The box counts as answered at once with 1, so the procedure under test does not wait for
        // a user.
        return 1;
    }
    void reportError(const QString &englishError, const QString &location) override
    {
        // The location goes first, so an expected entry also names the procedure that reported it.
        errors.append(location + QStringLiteral(": ") + englishError);
    }
};

// The runs of several blanks inside these texts are part of the comparison and must stay as they
// are.
const Shown BadDay{"روز   تاریخ وارده نادرست است", "خطا", "بازگشت", 1};
const Shown BadMonth{"ماه   تاریخ وارده نادرست است", "خطا", "بازگشت", 1};
const Shown OutsidePeriod{"تاریخ وارده در بازه تاریخی دوره مالی نیست", "هشدار", "ادامه", 1};
// The box does not tell whether the date was refused: BeforeToday only warns, while OutsidePeriod
// and AfterToday have the same caption and button and come with a refusal.
const Shown BeforeToday{"تاریخ وارده از تاریخ روز   کوچکتر   است", "هشدار", "ادامه", 1};
const Shown AfterToday{"تاریخ وارده از تاریخ روز   بزرگتر   است", "هشدار", "ادامه", 1};

// One call of PRO_Ts_Tarikh with the expected answer and the expected boxes in their order.
struct CheckCase
{
    const char *name;
    QString appDateNow, date;
    // minFromNow objects to dates before the reference day and maxFromNow to dates after it; the
    // day itself passes both. showYmd allows the boxes for a bad day or month, and checkPeriod
    // adds the test against the fiscal period.
    bool minFromNow, maxFromNow, showYmd, checkPeriod;
    bool accepted;
    QList<Shown> shown;
};

TEST(SolarDateProcedures, CheckOfATypedDateByCase)
{
    // Day 30 of month 12 passes even in the common year 1402, while day 31 is refused in month 7.
    // A full appDateNow replaces today: 1403/05/20 lies after today but before 1403/06/01, so it
    // draws BeforeToday. The short "1403/6/1" is ignored, so the same date is measured against
    // 1403/05/10 and refused as later. The last row shows that checking goes on after a refusal,
    // as both boxes appear.
    const CheckCase cases[] = {
        {"12/30 of a common year", "", "1402/12/30", false, false, true, false, true, {}},
        {"12/30 of a leap year", "", "1403/12/30", false, false, true, false, true, {}},
        {"day 31 in the second half", "", "1402/07/31", false, false, true, false, false, {BadDay}},
        {"day 0", "", "1403/01/00", false, false, true, false, false, {BadDay}},
        {"month 13", "", "1402/13/01", false, false, true, false, false, {BadMonth}},
        {"month not a number", "", "1403/x1/01", false, false, true, false, false, {BadMonth}},
        {"bad month, boxes not asked", "", "1402/13/01", false, false, false, false, false, {}},
        {"earlier than today only warns", "", "1403/05/01", true, false, true, false, true, {BeforeToday}},
        {"later than today refused", "", "1403/05/20", false, true, true, false, false, {AfterToday}},
        {"today itself", "", "1403/05/10", true, true, true, false, true, {}},
        {"reference given by caller", "1403/06/01", "1403/05/20", true, true, true, false, true, {BeforeToday}},
        {"short reference means today", "1403/6/1", "1403/05/20", false, true, true, false, false, {AfterToday}},
        {"outside the period refused", "", "1402/12/29", false, false, true, true, false, {OutsidePeriod}},
        {"outside the period, not asked", "", "1402/12/29", false, false, true, false, true, {}},
        {"inside the period", "", "1403/12/30", false, false, true, true, true, {}},
        {"outside the period and earlier", "", "1402/12/29", true, false, true, true, false,
         {OutsidePeriod, BeforeToday}},
    };
    for (const CheckCase &c : cases) {
        // Both values of continueIfError share one expectation: the flag must change neither the
        // result nor the boxes.
        for (bool continueIfError : {false, true}) {
            FixedDayProcedures procedures;
            EXPECT_EQ(procedures.PRO_Ts_Tarikh(c.appDateNow, c.date, c.minFromNow, c.maxFromNow,
                                               continueIfError, c.showYmd, c.checkPeriod),
                      c.accepted) << c.name;
            EXPECT_EQ(procedures.shown, c.shown) << c.name;
        }
    }
}

TEST(SolarDateProcedures, ShortDatesAreCompletedWithTodaysCentury)
{
    FixedDayProcedures procedures;
    // Missing leading digits of the year come from today's 1403: "3" takes 140, "03" takes 14 and
    // "403" takes 1. Month and day are padded to two digits, and a full year such as 1399 is kept.
    const struct { const char *typed, *completed; } cases[] = {
        {"3/1/5", "1403/01/05"},
        {"03/1/5", "1403/01/05"},
        {"403/1/5", "1403/01/05"},
        {"1403/1/5", "1403/01/05"},
        {"1399/12/30", "1399/12/30"},
        {"  1399/12/30 ", "1399/12/30"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(procedures.PRO_DateUpChar2_10Char(c.typed), c.completed) << c.typed;

    // Before start-up has set today's date the clock gives the century.
    procedures.today.clear();
    const QString clockYear = SolarCalendar::format(SolarCalendar::today()).left(4);
    // One digit was typed, so the first three come from the clock's year: 140 and 5 give 1405.
    EXPECT_EQ(procedures.PRO_DateUpChar2_10Char("5/1/5"), clockYear.left(3) + "5/01/05");
}

TEST(SolarDateProcedures, DaysBetweenTwoDatesAreSigned)
{
    // The result is second minus first. 1402/12/30 does not exist in a common year and counts as
    // the next day, hence 0 up to 1403/01/01. The years 1300 and 1500, and the unpadded
    // "1403/5/1", are replaced by today, 1403/05/10: that gives 10 days to 1403/05/20, 9 days from
    // 1403/05/01 and 1 day to 1403/05/11.
    const struct { const char *first, *second; int days; } cases[] = {
        {"1403/01/10", "1403/01/01", -9},
        {"1403/01/01", "1403/01/10", 9},
        {"1403/01/01", "1403/01/01", 0},
        {"1402/12/29", "1403/01/01", 1},
        {"1402/12/30", "1403/01/01", 0},
        {"1403/01/01", "1404/01/01", 366},
        {"1402/01/01", "1403/01/01", 365},
        {"1300/01/01", "1403/05/20", 10},
        {"1403/05/01", "1500/01/01", 9},
        {"1403/5/1", "1403/05/11", 1},
        {"", "", 0},
    };
    for (const auto &c : cases) {
        FixedDayProcedures procedures;
        EXPECT_EQ(procedures.PRO_DaysBetween2Date(c.first, c.second), c.days)
            << c.first << " .. " << c.second;
        EXPECT_TRUE(procedures.errors.isEmpty());
    }
}

// One shift of a date; the procedure under test decides whether value means days, months or years.
struct ShiftCase
{
    const char *date;
    int value;
    const char *result;
};

using Shift = QString (SolarDateProcedures::*)(const QString &, int);

// The member pointer lets the day, month and year shifts share one loop. A valid shift must also
// leave the error list empty.
void expectShifts(Shift shift, std::initializer_list<ShiftCase> cases)
{
    for (const ShiftCase &c : cases) {
        FixedDayProcedures procedures;
        EXPECT_EQ((procedures.*shift)(c.date, c.value), c.result) << c.date << " + " << c.value;
        EXPECT_TRUE(procedures.errors.isEmpty()) << c.date;
    }
}

TEST(SolarDateProcedures, AddingDaysCrossesMonthAndYearEnds)
{
    // Adding 0 still normalises: 1402/12/30 becomes 1403/01/01. A replaced or empty date starts
    // from today, so 1300/01/01 plus 5 is 1403/05/15, and ten days back from 1403/05/10 is the
    // 31st of month 4.
    expectShifts(&SolarDateProcedures::PRO_Date_IncDec, {
        {"1403/06/31", 1, "1403/07/01"},
        {"1403/12/29", 1, "1403/12/30"},
        {"1403/12/30", 1, "1404/01/01"},
        {"1404/01/01", -1, "1403/12/30"},
        {"1403/01/01", -1, "1402/12/29"},
        {"1402/12/30", 0, "1403/01/01"},
        {"1403/01/01", 366, "1404/01/01"},
        {"1300/01/01", 5, "1403/05/15"},
        {"", -10, "1403/04/31"},
    });
}

// The day is cut to the real length of the target month: Esfand has 30 days
// in a leap year (1403) and 29 in a common one (1404).
TEST(SolarDateProcedures, AddingMonthsCutsTheDayToTheMonth)
{
    // Months carry into years in both directions: 25 from 1403/05 is two years and one month,
    // giving 1405/06, and -15 from 1403/03 gives 1401/12, where day 31 is cut to 29. A day is only
    // ever cut, not moved to the month's end: 1402/12/29 plus 12 stays on 29 although 1403 has a
    // 30th.
    expectShifts(&SolarDateProcedures::PRO_Date_IncMonth, {
        {"1403/12/30", 0, "1403/12/30"},
        {"1403/11/30", 1, "1403/12/30"},
        {"1404/11/30", 1, "1404/12/29"},
        {"1402/12/29", 12, "1403/12/29"},
        {"1403/06/31", 1, "1403/07/30"},
        {"1403/11/30", 2, "1404/01/30"},
        {"1403/05/10", 12, "1404/05/10"},
        {"1403/05/10", 25, "1405/06/10"},
        {"1403/12/30", 12, "1404/12/29"},
        {"1403/01/15", -1, "1402/12/15"},
        {"1403/03/31", -15, "1401/12/29"},
        {"1300/01/01", 1, "1403/06/10"},
    });
}

TEST(SolarDateProcedures, AddingYearsKeepsMonthAndDay)
{
    // Only the year changes here, so 1403/12/30 plus 1 keeps day 30, whereas the shift by 12
    // months above cuts it to 29.
    expectShifts(&SolarDateProcedures::PRO_Date_IncYears, {
        {"1403/12/30", 1, "1404/12/30"},
        {"1403/05/10", -3, "1400/05/10"},
        {"", 1, "1404/05/10"},
    });
}

TEST(SolarDateProcedures, ImpossibleDatesAreReportedAndGiveNothing)
{
    FixedDayProcedures procedures;
    // A well-formed but impossible date is reported, unlike the out-of-range years above that
    // stand for today. Month 7 has 30 days, so its 31st is such a date. One object serves the five
    // calls, so the errors pile up in call order.
    EXPECT_EQ(procedures.PRO_DaysBetween2Date("1403/07/31", "1403/08/01"), 0);
    EXPECT_EQ(procedures.PRO_Date_IncDec("1403/07/31", 1), "");
    EXPECT_EQ(procedures.PRO_Date_IncMonth("1403/13/01", 1), "");
    EXPECT_EQ(procedures.PRO_Date_IncYears("14o3/01/01", 1), "");
    EXPECT_EQ(procedures.PRO_Data4Alpha("1403/01/5"), "");
    EXPECT_EQ(procedures.errors,
              QStringList({"PRO_DaysBetween2Date: Invalid solar date: 1403/07/31",
                           "PRO_Date_IncDec: Invalid solar date: 1403/07/31",
                           "PRO_Date_IncMonth: Invalid solar date: 1403/13/01",
                           "PRO_Date_IncYears: Invalid solar date: 14o3/01/01",
                           "PRO_Data4Alpha: Invalid solar date: 1403/01/5"}));
    EXPECT_TRUE(procedures.shown.isEmpty());
}

TEST(SolarDateProcedures, PartsOfADate)
{
    FixedDayProcedures procedures;
    // Unit 1 is the year, 2 the month and 3 the day; 0 and 4 give 0. An empty date or the years
    // 1300 and 1500 give the parts of today, and an unreadable month gives 0.
    const struct { const char *date; quint8 unit; quint16 value; } cases[] = {
        {"1403/07/15", 1, 1403}, {"1403/07/15", 2, 7}, {"1403/07/15", 3, 15},
        {"1403/07/15", 0, 0}, {"1403/07/15", 4, 0},
        {"1500/01/01", 1, 1403}, {"1300/01/01", 2, 5}, {"", 3, 10},
        {"1403/xx/15", 2, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(procedures.PRO_GetDetails_OneDate(c.date, c.unit), c.value)
            << c.date << " unit " << int(c.unit);
}

TEST(SolarDateProcedures, DateInWords)
{
    FixedDayProcedures procedures;
    EXPECT_EQ(procedures.PRO_Data4Alpha("1403/01/05"), "پنج فروردین یک هزار و چهارصد و سه");
    EXPECT_EQ(procedures.PRO_Data4Alpha("1399/12/30"), "سی اسفند یک هزار و سیصد و نود و نه");
    EXPECT_EQ(procedures.PRO_Data4Alpha("1400/10/21"), "بیست و یک دی یک هزار و چهارصد");
    EXPECT_EQ(procedures.PRO_Data4Alpha("1410/07/11"), "یازده مهر یک هزار و چهارصد و ده");
}

TEST(SolarDateProcedures, MonthNamesFillACombo)
{
    FixedDayProcedures procedures;
    QComboBox combo;
    // This entry must be gone after the first fill, or the counts below would be one too high.
    combo.addItem("left over");

    procedures.PRO_AddMonthName2RzCombo(&combo, true);
    // With the extra first entry the row number equals the month number; without it row 6 holds
    // month 7. Code that reads the month should therefore use the item data, which is the same in
    // both forms and is text, not a number.
    ASSERT_EQ(combo.count(), 13);
    EXPECT_EQ(combo.itemText(0), "همه");
    EXPECT_EQ(combo.itemData(0), QVariant("0"));
    EXPECT_EQ(combo.itemText(1), "فروردین");
    EXPECT_EQ(combo.itemData(1), QVariant("1"));
    EXPECT_EQ(combo.itemText(12), "اسفند");
    EXPECT_EQ(combo.itemData(12), QVariant("12"));

    procedures.PRO_AddMonthName2RzCombo(&combo, false);
    ASSERT_EQ(combo.count(), 12);
    EXPECT_EQ(combo.itemText(6), "مهر");
    EXPECT_EQ(combo.itemData(6), QVariant("7"));

    procedures.PRO_AddMonthName2RzCombo(nullptr, false);
    // A null combo is reported, not used. The count of 1 also shows that the two fills before it
    // reported nothing.
    EXPECT_EQ(procedures.errors.size(), 1);
}

} // namespace
