/*
 * Decides from a key's modifiers, code and text, in that order, whether it opens the picker.
 */
#include "goods/RolePickerKeys.h"

#include <QKeyEvent>

namespace RolePickerKeys {

bool opensPicker(const QKeyEvent &event, bool roleEmpty)
{
    if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_F3:
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return roleEmpty;
    default:
        break;
    }
    // Keys without printable text, such as the arrows, answer false, and so does the space bar.
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
}

} // namespace RolePickerKeys
