#pragma once

#include <QString>
#include <QtCore/qnamespace.h>

class QLineEdit;
class QObject;
class QWidget;

// Keys handed to a control as if the user had pressed them, and text handed
// on to the edit that has the focus. A menu item or a click uses them to
// reach the key handler a form already has for an edit or a grid (open the
// picker, delete the row); a list passes a typed key on to a picker's
// search edit.
class ControlKeys
{
public:
    // Sends a key press of `key` (Qt's key code; 0 stands for the key "0")
    // with those modifiers to the control, through its event filters and
    // its own handler. The press carries no text, so an edit types nothing.
    static void pressKey(QObject *control, int key, Qt::KeyboardModifiers modifiers);

    // Writes the text into `focused` when that is an edit and the trimmed
    // text is not empty, and puts the caret after it. An edit whose name
    // holds "num" (any case) takes only a single digit. Answers whether the
    // edit took the text.
    static bool sendText(QWidget *focused, const QString &text);

    // A picker's search starts from the key typed in the calling form: the
    // text goes into the edit when its validator takes it (cut to the edit's
    // length), the caret after it, and the edit's change handler runs.
    // Answers whether the edit took it; an empty text or one with a control
    // character (Enter, Backspace) is not taken.
    static bool startSearch(QLineEdit *edit, const QString &text);
};
