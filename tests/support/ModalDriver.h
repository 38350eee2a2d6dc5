/*
 * Polls from a timer, because a dialog's exec() blocks its caller while the nested loop still
 * delivers timeouts. Create the driver before the call that opens the dialog and keep it alive
 * until that call returns.
 */
#pragma once

#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

// Acts on the next modal dialog once its loop runs; answers whether one showed.
class ModalDriver
{
public:
    explicit ModalDriver(std::function<void(QDialog *)> act) : m_act(std::move(act))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // Stopped before acting: if m_act runs a loop of its own, another tick would act a
            // second time.
            m_timer.stop();
            m_shown = true;
            m_act(dialog);
        });
        m_timer.start();
    }
    bool shown() const { return m_shown; }

private:
    std::function<void(QDialog *)> m_act;
    QTimer m_timer;
    bool m_shown = false;
};
