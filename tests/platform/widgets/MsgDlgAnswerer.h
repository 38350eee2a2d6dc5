#pragma once

#include "platform/widgets/TMsgDlgForm.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

// What a message dialog showed, taken just before the test answered it.
struct SeenMsgDlg
{
    bool shown = false;
    QString title;
    QString text;
    QStringList captions; // shown buttons in the dialog's own order
    QStringList names;
    QString focused;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QSize size;
    bool hasIcon = false;
    bool stillOpen = false; // the action did not close it
};

// Answers the next modal message dialog from inside its event loop, so a test
// can call a blocking message box directly. Header-only: the frame and app
// tests use it too.
class MsgDlgAnswerer
{
public:
    using Action = std::function<void(TMsgDlgForm &)>;

    explicit MsgDlgAnswerer(Action action)
        : m_action(std::move(action))
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }

    // Clicks the button with this object name.
    static Action press(const QString &objectName)
    {
        return [objectName](TMsgDlgForm &dlg) {
            if (auto *button = dlg.findChild<QPushButton *>(objectName))
                button->click();
        };
    }

    // Closes the window the way the window manager would.
    static Action closeWindow()
    {
        return [](TMsgDlgForm &dlg) { dlg.close(); };
    }

    // Sends a key to the focused control, from where it falls to the dialog.
    static Action key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        return [key, modifiers](TMsgDlgForm &dlg) {
            QTest::keyClick(dlg.focusWidget() ? dlg.focusWidget() : &dlg, key, modifiers);
        };
    }

    SeenMsgDlg seen;

private:
    void answer()
    {
        auto *dlg = qobject_cast<TMsgDlgForm *>(QApplication::activeModalWidget());
        if (!dlg)
            return;
        seen.shown = true;
        seen.title = dlg->windowTitle();
        seen.text = dlg->Txt->text();
        seen.direction = dlg->layoutDirection();
        seen.size = dlg->size();
        seen.hasIcon = !dlg->Img->pixmap().isNull();
        for (QPushButton *button : dlg->Btns) {
            if (!button)
                continue;
            seen.captions << button->text();
            seen.names << button->objectName();
        }
        if (QWidget *focus = dlg->focusWidget())
            seen.focused = focus->objectName();
        if (m_action)
            m_action(*dlg);
        // A dialog the action left open is noted and closed without a button,
        // so that no test waits forever.
        if (!dlg->isVisible())
            return;
        seen.stillOpen = true;
        dlg->done(mrNone);
    }

    Action m_action;
    QTimer m_timer;
};
