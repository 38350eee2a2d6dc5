#pragma once

#include <QPointer>
#include <functional>

class QWidget;

// PRO_ShowPanelReport's movement of the report bar (`RzGroupBar_ReportAll`):
// the bar slides in beside the due-cheque panel in 45 steps of 5 pixels, a
// short pause before each, while no cheque list is asked for; a cheque list
// takes its place by setting its width to 0.
class ReportBarSlider
{
public:
    static constexpr int Steps = 45;
    static constexpr int StepWidth = 5;
    static constexpr int PauseMs = 10;

    using Pause = std::function<void(int milliseconds)>;

    ReportBarSlider();

    void setBar(QWidget *bar) { m_bar = bar; }
    QWidget *bar() const { return m_bar; }
    // The default pause keeps the window painting; tests put in none.
    void setPause(Pause pause) { m_pause = std::move(pause); }

    void collapse();
    // Slides the bar in when it is collapsed, its top at `top`, then gives
    // it the focus when it shows wider than 10 pixels.
    void slideIn(int top);

private:
    static void waitPainting(int milliseconds);

    QPointer<QWidget> m_bar;
    Pause m_pause;
};
