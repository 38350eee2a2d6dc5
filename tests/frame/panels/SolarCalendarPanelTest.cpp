/*
 * Holds a solar month calendar, and the check box that shows or hides it, to fixed dates and
 * positions. The calendar is driven by setDate and through its own controls, the day buttons and
 * the month and year fields, and read back through its text and its change signal. The last test
 * places it in a host window and lets clicks on the box do the rest.
 */
#include "frame/panels/CalendarSwitch.h"
#include "frame/panels/SolarMonthCalendar.h"
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

TEST(SolarMonthCalendar, DayNamesFollowTheSolarDate)
{
    const struct
    {
        SolarCalendar::Date date;
        const char *name;
    } cases[] = {
        {{1403, 1, 1}, "چهارشنبه"},   // 2024-03-20
        {{1402, 1, 1}, "سه شنبه"},    // 2023-03-21
        {{1403, 12, 30}, "پنجشنبه"},  // 2025-03-20, the leap day
        {{1404, 1, 1}, "جمعه"},       // 2025-03-21
        {{1400, 7, 1}, "پنجشنبه"},    // 2021-09-23
        {{1403, 5, 20}, "شنبه"},      // 2024-08-10
    };
    for (const auto &c : cases)
        EXPECT_EQ(SolarMonthCalendar::dayName(c.date), QString::fromUtf8(c.name)) << SolarCalendar::format(c.date).toStdString();
    // 1402 is not a leap year, so its twelfth month ends at 29; day 30 must give an empty name,
    // not that of the next day.
    EXPECT_TRUE(SolarMonthCalendar::dayName({1402, 12, 30}).isEmpty());   // no such day
}

TEST(SolarMonthCalendar, ShowsTheMonthAndSelectsClickedDays)
{
    TForm_Pro pro;
    SolarMonthCalendar calendar(pro);
    EXPECT_EQ(calendar.objectName(), QStringLiteral("SolarMonthCalendar1"));
    calendar.setDate({1403, 12, 1});
    EXPECT_NE(calendar.dayButton(30), nullptr);    // 1403 is a leap year
    EXPECT_EQ(calendar.dayButton(31), nullptr);
    calendar.setDate({1402, 12, 1});
    EXPECT_EQ(calendar.dayButton(30), nullptr);

    // Attached after the setDate calls, so the one signal counted can only come from the click.
    QSignalSpy changed(&calendar, &SolarMonthCalendar::dateChanged);
    calendar.dayButton(15)->click();
    EXPECT_EQ(calendar.dateText(), QStringLiteral("1402/12/15"));
    EXPECT_TRUE(calendar.dayButton(15)->isChecked());
    EXPECT_FALSE(calendar.dayButton(1)->isChecked());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("1402/12/15"));
}

TEST(SolarMonthCalendar, AnotherMonthKeepsTheDayWhereItExists)
{
    TForm_Pro pro;
    SolarMonthCalendar calendar(pro);
    calendar.setDate({1403, 6, 31});
    auto *month = calendar.findChild<QComboBox *>(QStringLiteral("Combo_CalenderMonth"));
    auto *year = calendar.findChild<QSpinBox *>(QStringLiteral("Spin_CalenderYear"));
    ASSERT_EQ(month->count(), 12);
    // Index 6 is the seventh month, which has 30 days, so day 31 becomes 30.
    month->setCurrentIndex(6);
    EXPECT_EQ(calendar.dateText(), QStringLiteral("1403/07/30"));
    // Month 12 of the leap year 1403 still has a day 30; the step to 1402 then cuts it to 29.
    month->setCurrentIndex(11);
    year->setValue(1402);
    EXPECT_EQ(calendar.dateText(), QStringLiteral("1402/12/29"));
}

TEST(CalendarSwitch, ShowsTheCalendarAboveTheDatePanelAndHidesIt)
{
    TForm_Pro pro;
    QWidget host;
    host.resize(600, 700);
    auto *datePanel = new QWidget(&host);
    datePanel->setGeometry(100, 600, 300, 40);
    auto *calendar = new SolarMonthCalendar(pro, &host);
    calendar->hide();
    QCheckBox *box = CalendarSwitch::createCheckBox(&host);
    EXPECT_EQ(box->objectName(), QStringLiteral("CheckBox_Calender"));
    EXPECT_EQ(box->text(), QStringLiteral("سالنامه"));
    CalendarSwitch calendarSwitch(box, calendar, datePanel);
    // isVisible is true only while the parent is shown too, so host comes up before the clicks.
    host.show();

    box->click();
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->x(), 0);
    // QRect::bottom is the last row inside the rectangle: a panel at 600 needs a calendar ending
    // at 599.
    EXPECT_EQ(calendar->geometry().bottom() + 1, datePanel->y());

    box->click();
    EXPECT_FALSE(calendar->isVisible());
}
