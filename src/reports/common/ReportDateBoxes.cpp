/*
 * Keeps a report's two date edits in step with the box that switches them on. Unticking writes the
 * stored period into the edits, and from() and to() then give empty text whatever the edits show.
 * Enter is caught in an event filter, which runs the date check before moving the focus on.
 */
#include "reports/common/ReportDateBoxes.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>

ReportDateBoxes::ReportDateBoxes(QCheckBox *box, QLineEdit *start, QLineEdit *end, QObject *parent)
    : QObject(parent), m_box(box), m_start(start), m_end(end)
{
    for (QLineEdit *edit : {m_start, m_end}) {
        edit->setInputMask(QStringLiteral("9999/99/99;_"));
        edit->setMaxLength(10);
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->installEventFilter(this);
    }
    connect(m_box, &QCheckBox::toggled, this, &ReportDateBoxes::onToggled);
}

// Only stores the dates: the edits take them at the next unticking, not here.
void ReportDateBoxes::setPeriod(const QString &start, const QString &end)
{
    m_periodStart = start;
    m_periodEnd = end;
}

void ReportDateBoxes::onToggled(bool on)
{
    if (on)
        return;
    m_start->setText(m_periodStart);
    m_end->setText(m_periodEnd);
}

QString ReportDateBoxes::from() const
{
    return m_box->isChecked() ? m_start->text() : QString();
}

QString ReportDateBoxes::to() const
{
    return m_box->isChecked() ? m_end->text() : QString();
}

QString ReportDateBoxes::rangeText(const QString &lead, const QString &between) const
{
    return lead + m_start->text() + between + m_end->text();
}

void ReportDateBoxes::completeMissing(const QString &start, const QString &end)
{
    // An untouched mask reads as "//", two characters, and so counts as missing.
    if (isMissing(m_start->text()))
        m_start->setText(start);
    if (isMissing(m_end->text()))
        m_end->setText(end);
}

bool ReportDateBoxes::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress || (watched != m_start && watched != m_end))
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto *edit = static_cast<QLineEdit *>(watched);
    // A refused date swallows the Enter, so the focus is not moved on.
    if (m_check && !m_check(edit->text()))
        return true;
    if (edit == m_start)
        m_end->setFocus();
    else if (m_afterEnd)
        m_afterEnd();
    return true;
}
