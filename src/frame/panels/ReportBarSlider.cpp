/*
 * Widens a bar in timed steps through a replaceable pause. The pause may run an event loop in
 * which the bar is deleted, so the guarded pointer is tested again after it.
 */
#include "frame/panels/ReportBarSlider.h"

#include <QEventLoop>
#include <QTimer>
#include <QWidget>

ReportBarSlider::ReportBarSlider()
    : m_pause(&ReportBarSlider::waitPainting)
{
}

void ReportBarSlider::collapse()
{
    if (m_bar)
        m_bar->setFixedWidth(0);
}

void ReportBarSlider::slideIn(int top)
{
    if (!m_bar)
        return;
    if (m_bar->width() <= 1) {
        m_bar->move(m_bar->x(), top);
        // The widths run 5, 10, 15 and so on up to 225.
        for (int step = 1; step <= Steps && m_bar; ++step) {
            m_pause(PauseMs);
            if (m_bar)
                m_bar->setFixedWidth(step * StepWidth);
        }
    }
    if (m_bar && m_bar->isVisible() && m_bar->width() > 10)
        m_bar->setFocus();
}

void ReportBarSlider::waitPainting(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}
