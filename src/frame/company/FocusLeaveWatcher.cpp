#include "FocusLeaveWatcher.h"

#include <QApplication>
#include <QWidget>

FocusLeaveWatcher::FocusLeaveWatcher(QWidget *panel, std::function<void()> onLeave)
    : QObject(panel), m_panel(panel), m_onLeave(std::move(onLeave))
{
    connect(qApp, &QApplication::focusChanged, this, &FocusLeaveWatcher::focusChanged);
}

void FocusLeaveWatcher::focusChanged(QWidget *old, QWidget *now)
{
    if (!m_panel || !m_panel->isVisible() || !old || !now)
        return;
    // A box of our own (a message) takes the focus only for a moment.
    if (now->window() != m_panel->window())
        return;
    if (m_panel->isAncestorOf(old) && !m_panel->isAncestorOf(now) && now != m_panel)
        m_onLeave();
}
