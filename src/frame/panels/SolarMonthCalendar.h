#pragma once

#include "platform/dates/SolarCalendar.h"

#include <QFrame>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QSpinBox;
class SolarDateProcedures;

// The main form's month calendar (`SolarMonthCalendar1`) in the Solar Hijri
// calendar: a month and year chooser over a grid of the month's days, weeks
// from Saturday to Friday, today framed. Clicking a day selects it.
//
// The main form reads today's day name and date from it at start
// (dayName(), dateText()) and shows or hides it with CalendarSwitch.
class SolarMonthCalendar : public QFrame
{
    Q_OBJECT

public:
    // `dates` fills the month chooser with the program's month names.
    explicit SolarMonthCalendar(SolarDateProcedures &dates, QWidget *parent = nullptr);

    SolarCalendar::Date date() const { return m_date; }
    void setDate(const SolarCalendar::Date &date);
    // "yyyy/mm/dd"
    QString dateText() const { return SolarCalendar::format(m_date); }
    // The Persian name of the selected day's weekday ("شنبه" ... "جمعه").
    QString dayName() const;
    static QString dayName(const SolarCalendar::Date &date);
    // 0 Saturday ... 6 Friday.
    static int weekdayIndex(const SolarCalendar::Date &date);

    // The day button of the shown month, for tests and keyboard users.
    QPushButton *dayButton(int day) const;

signals:
    void dateChanged(const QString &dateText);

private:
    void buildUi(SolarDateProcedures &dates);
    void showMonth();
    void onMonthChosen();
    void clearDays();

    SolarCalendar::Date m_date;
    QComboBox *m_month = nullptr;
    QSpinBox *m_year = nullptr;
    QGridLayout *m_days = nullptr;
    QList<QPushButton *> m_dayButtons;
    int m_shownYear = 0;
    int m_shownMonth = 0;
    bool m_updating = false;
};
