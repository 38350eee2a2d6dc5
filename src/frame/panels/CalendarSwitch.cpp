/*
 * Shows or hides a calendar widget as a check box is clicked, placing it just above an anchor
 * widget.
 */
#include "frame/panels/CalendarSwitch.h"

#include <QCheckBox>
#include <QWidget>

CalendarSwitch::CalendarSwitch(QCheckBox *checkBox, QWidget *calendar, QWidget *anchor, QObject *parent)
    : QObject(parent), m_checkBox(checkBox), m_calendar(calendar), m_anchor(anchor)
{
    // clicked is not sent when code calls setChecked, so such a change needs a direct call of the
    // slot.
    connect(checkBox, &QCheckBox::clicked, this, &CalendarSwitch::CheckBox_CalenderClick);
}

QCheckBox *CalendarSwitch::createCheckBox(QWidget *parent)
{
    auto *box = new QCheckBox(QStringLiteral("سالنامه"), parent);
    box->setObjectName(QStringLiteral("CheckBox_Calender"));
    return box;
}

void CalendarSwitch::CheckBox_CalenderClick()
{
    if (!m_checkBox || !m_calendar)
        return;
    if (!m_checkBox->isChecked()) {
        m_calendar->hide();
        return;
    }
    // The size must be settled first, because the position depends on the height.
    m_calendar->adjustSize();
    // With the anchor at 400 and a height of 150 the top lands at 250. Without an anchor the
    // calendar keeps its y.
    const int bottom = m_anchor ? m_anchor->y() : m_calendar->y() + m_calendar->height();
    m_calendar->move(0, bottom - m_calendar->height());
    m_calendar->show();
    m_calendar->raise();
}
