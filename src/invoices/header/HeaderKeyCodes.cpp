/*
 * Translates Qt key events into Windows virtual key numbers, so that key rules can be written as
 * number ranges. typingKey takes such a number, not a Qt key.
 */
#include "invoices/header/HeaderKeyCodes.h"

#include <QKeyEvent>

namespace HeaderKeyCodes {

int windowsKeyOf(const QKeyEvent &event)
{
    const int key = event.key();
    // Qt gives keypad and top-row digits the same key, so the keypad is tested first: its 5 gives
    // 101, the other 53.
    if ((event.modifiers() & Qt::KeypadModifier) && key >= Qt::Key_0 && key <= Qt::Key_9)
        return 96 + (key - Qt::Key_0);
    switch (key) {
    case Qt::Key_Backspace: return kBackspace;
    case Qt::Key_Tab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return kEnter;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return kUp;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return kDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return kDelete;
    default: break;
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return 112 + (key - Qt::Key_F1);
    // For these keys Qt's values equal the Windows codes.
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
        return key;
    const QString text = event.text();
    // A letter of another script, such as a Persian one, has no code here; A stands in for it, so
    // typingKey still counts it as typing.
    if (text.size() == 1 && text.at(0).isLetterOrNumber())
        return Qt::Key_A;
    return 0;
}

bool typingKey(int key)
{
    return (key >= 47 && key <= 90) || (key >= 95 && key <= 110);
}

} // namespace HeaderKeyCodes
