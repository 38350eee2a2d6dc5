/*
 * Maps plain key presses of an editor dialog to saving, rejecting or moving the focus, and tells
 * the caller whether the key was used up.
 */
#include "accounts/EditorDialogKeys.h"

#include "shared/TForm_Pro.h"

#include <QDialog>
#include <QKeyEvent>

bool EditorDialogKeys::handle(QDialog &dialog, const QKeyEvent &event, const std::function<void()> &save)
{
    // The keypad modifier is not in this mask, so Enter on the number pad still works.
    if (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier))
        return false;
    switch (event.key()) {
    case Qt::Key_F5:
        save();
        return true;
    case Qt::Key_Escape:
        dialog.reject();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
    case Qt::Key_Up:
        // Enter never reaches the default button: it walks the controls.
        TForm_Pro::PRO_KeyDown_EnterSimulate(&dialog, dialog.focusWidget(), event.key(), event.modifiers());
        return true;
    default:
        return false;
    }
}
