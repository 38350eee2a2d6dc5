#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// Calls back when the keyboard focus moves from inside a panel to a widget
// outside it: the company form's panels close themselves that way.
class FocusLeaveWatcher : public QObject
{
    Q_OBJECT

public:
    FocusLeaveWatcher(QWidget *panel, std::function<void()> onLeave);

private:
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<QWidget> m_panel;
    std::function<void()> m_onLeave;
};
