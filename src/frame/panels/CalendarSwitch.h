#pragma once

#include <QObject>
#include <QPointer>

class QCheckBox;
class QWidget;

// CheckBox_CalenderClick: the check box "سالنامه" (`CheckBox_Calender`)
// shows the calendar with its left edge at 0 and its bottom on the top of
// the anchor (the main form's `Panel_DateTime_00`), and hides it again.
// Calendar and anchor must share a parent widget.
//
// The main form creates the check box itself, or takes the one made by
// createCheckBox(), and keeps the switch as a child.
class CalendarSwitch : public QObject
{
    Q_OBJECT

public:
    CalendarSwitch(QCheckBox *checkBox, QWidget *calendar, QWidget *anchor, QObject *parent = nullptr);

    static QCheckBox *createCheckBox(QWidget *parent);
    void CheckBox_CalenderClick();

private:
    QPointer<QCheckBox> m_checkBox;
    QPointer<QWidget> m_calendar;
    QPointer<QWidget> m_anchor;
};
