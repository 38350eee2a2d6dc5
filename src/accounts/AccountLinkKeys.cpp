/*
 * Decides whether a key press in an account field opens the lookup, and which typed character
 * starts its search.
 */
#include "accounts/AccountLinkKeys.h"

namespace AccountLinkKeys {

bool opensLookup(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    // Tested before the keypad, so Shift with a keypad key opens nothing.
    if (modifiers & Qt::ShiftModifier)
        return false;
    if (modifiers & Qt::KeypadModifier)
        return true;
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_F3:
        return true;
    default:
        break;
    }
    // The text test admits letters and digits whose key codes lie outside the Latin ranges, such
    // as Persian ones.
    return (key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)
           || (text.size() == 1 && (text.at(0).isDigit() || text.at(0).isLetter()));
}

QString searchText(const QString &text)
{
    // Keys such as Backspace or Return carry control characters, so they open the lookup with an
    // empty search.
    if (text.size() != 1 || !text.at(0).isPrint() || text.at(0).isSpace())
        return QString();
    return text;
}

} // namespace AccountLinkKeys
