/*
 * Keeps one selected date in m_date and mirrors it in the month and year choosers and the grid of
 * day buttons. Choosers and day clicks all lead to setDate(), which stores the date, updates the
 * widgets and emits dateChanged() if the date is new. m_updating keeps the choosers' own signals
 * from re-entering during that update, and m_shownYear with m_shownMonth tells showMonth() whether
 * the grid must be rebuilt.
 */
#include "frame/panels/SolarMonthCalendar.h"

#include "shared/SolarDateProcedures.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Both tables are in grid column order, Saturday first, and kDayNames is indexed by
// weekdayIndex().
const char *const kDayNames[7] = {"شنبه", "یکشنبه", "دوشنبه", "سه شنبه", "چهارشنبه", "پنجشنبه", "جمعه"};
const char *const kDayLetters[7] = {"ش", "ی", "د", "س", "چ", "پ", "ج"};

} // namespace

SolarMonthCalendar::SolarMonthCalendar(SolarDateProcedures &dates, QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("SolarMonthCalendar1"));
    buildUi(dates);
    setDate(SolarCalendar::today());
}

void SolarMonthCalendar::buildUi(SolarDateProcedures &dates)
{
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(this);
    auto *chooser = new QHBoxLayout;
    m_month = new QComboBox(this);
    m_month->setObjectName(QStringLiteral("Combo_CalenderMonth"));
    dates.PRO_AddMonthName2RzCombo(m_month, false);
    m_year = new QSpinBox(this);
    m_year->setObjectName(QStringLiteral("Spin_CalenderYear"));
    m_year->setRange(SolarCalendar::FirstYear, SolarCalendar::LastYear - 1);
    chooser->addWidget(m_month);
    chooser->addWidget(m_year);
    layout->addLayout(chooser);
    // Connected only after the months are filled in and the year range is set, since either can
    // change the current value and would call onMonthChosen() before the grid exists.
    connect(m_month, &QComboBox::currentIndexChanged, this, &SolarMonthCalendar::onMonthChosen);
    connect(m_year, &QSpinBox::valueChanged, this, &SolarMonthCalendar::onMonthChosen);

    m_days = new QGridLayout;
    m_days->setSpacing(1);
    for (int d = 0; d < 7; ++d) {
        auto *letter = new QLabel(QString::fromUtf8(kDayLetters[d]), this);
        letter->setAlignment(Qt::AlignCenter);
        m_days->addWidget(letter, 0, d);
    }
    layout->addLayout(m_days);
}

void SolarMonthCalendar::setDate(const SolarCalendar::Date &date)
{
    // An invalid date is ignored and the old selection stays.
    if (!SolarCalendar::isValid(date))
        return;
    // Compared before m_date is overwritten. Setting the same date again refreshes the widgets but
    // emits nothing.
    const bool changed = !(date == m_date);
    m_date = date;
    // The choosers change one after the other. Going from 1402/12 to 1403/01, the month change
    // alone would otherwise make onMonthChosen() select a day in 1402/01.
    m_updating = true;
    m_month->setCurrentIndex(date.month - 1);
    m_year->setValue(date.year);
    m_updating = false;
    showMonth();
    if (changed)
        emit dateChanged(dateText());
}

// A new month or year keeps the day where the month has it.
void SolarMonthCalendar::onMonthChosen()
{
    if (m_updating)
        return;
    SolarCalendar::Date date{m_year->value(), m_month->currentIndex() + 1, m_date.day};
    // Day 31 of month 6 becomes day 30 when month 7 is chosen, as that month has only 30 days.
    date.day = std::min(date.day, SolarCalendar::daysInMonth(date.year, date.month));
    setDate(date);
}

// Deletes the buttons at once, which also takes them out of the layout; the weekday letters in row
// 0 stay.
void SolarMonthCalendar::clearDays()
{
    qDeleteAll(m_dayButtons);
    m_dayButtons.clear();
}

void SolarMonthCalendar::showMonth()
{
    // A day of the shown month only moves the selection: the buttons stay,
    // among them the one whose click brought us here.
    if (m_shownYear == m_date.year && m_shownMonth == m_date.month) {
        // Clicking the selected day again unticks its checkable button, and this loop ticks it
        // once more.
        for (int day = 1; day <= m_dayButtons.size(); ++day)
            m_dayButtons.at(day - 1)->setChecked(day == m_date.day);
        return;
    }
    m_shownYear = m_date.year;
    m_shownMonth = m_date.month;
    clearDays();
    const SolarCalendar::Date today = SolarCalendar::today();
    const int firstColumn = weekdayIndex({m_date.year, m_date.month, 1});
    const int days = SolarCalendar::daysInMonth(m_date.year, m_date.month);
    for (int day = 1; day <= days; ++day) {
        auto *button = new QPushButton(QString::number(day), this);
        button->setObjectName(QStringLiteral("Day_%1").arg(day));
        button->setCheckable(true);
        button->setChecked(day == m_date.day);
        button->setFlat(!(today == SolarCalendar::Date{m_date.year, m_date.month, day}));
        // If the month starts on a Wednesday, firstColumn is 4: day 1 gets cell 4, row 1 column 4,
        // and day 4 gets cell 7, row 2 column 0.
        const int cell = firstColumn + day - 1;
        m_days->addWidget(button, 1 + cell / 7, cell % 7);
        connect(button, &QPushButton::clicked, this,
                [this, day] { setDate({m_date.year, m_date.month, day}); });
        m_dayButtons << button;
    }
}

QPushButton *SolarMonthCalendar::dayButton(int day) const
{
    return day >= 1 && day <= m_dayButtons.size() ? m_dayButtons.at(day - 1) : nullptr;
}

// Saturday is 6 in QDate and gives 7 % 7 = 0, Sunday 7 gives 1, and Friday 5 gives 6.
int SolarMonthCalendar::weekdayIndex(const SolarCalendar::Date &date)
{
    const QDate gregorian = SolarCalendar::toGregorian(date);
    // QDate: Monday 1 ... Sunday 7; the Persian week starts on Saturday.
    return (gregorian.dayOfWeek() + 1) % 7;
}

QString SolarMonthCalendar::dayName(const SolarCalendar::Date &date)
{
    if (!SolarCalendar::isValid(date))
        return {};
    return QString::fromUtf8(kDayNames[weekdayIndex(date)]);
}

QString SolarMonthCalendar::dayName() const
{
    return dayName(m_date);
}
