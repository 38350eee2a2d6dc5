/*
 * Answers questions about a control's class and state, and presses, enables or focuses it only
 * when the class fits. A null or foreign widget gives false or no action, since qobject_cast
 * yields null for both.
 */
#include "hub/documents/EntryControlTests.h"

#include "platform/widgets/DBGridEh.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace EntryControlTests {

QPushButton *button(QWidget *w)
{
    return qobject_cast<QPushButton *>(w);
}

bool isPlainEdit(QWidget *w)
{
    auto *edit = qobject_cast<QLineEdit *>(w);
    return edit && edit->inputMask().isEmpty();
}

bool isMaskEdit(QWidget *w)
{
    auto *edit = qobject_cast<QLineEdit *>(w);
    return edit && !edit->inputMask().isEmpty();
}

bool isGrid(QWidget *w)
{
    return qobject_cast<DBGridEh *>(w) != nullptr;
}

bool isLabel(QWidget *w)
{
    return qobject_cast<QLabel *>(w) != nullptr;
}

bool visibleProperty(QWidget *w)
{
    // isHidden looks at the widget's own flag, so a button on a background tab still counts as
    // visible here, while usable says no.
    return w && !w->isHidden();
}

bool usable(QWidget *w)
{
    return visibleProperty(w) && w->isVisible();
}

bool readOnly(QWidget *w)
{
    auto *edit = qobject_cast<QLineEdit *>(w);
    return edit && edit->isReadOnly();
}

bool pressable(QWidget *w)
{
    return button(w) && visibleProperty(w) && w->isEnabled();
}

void press(QWidget *w)
{
    // The signal is emitted directly because Qt's click() does nothing on a disabled button.
    if (QPushButton *b = button(w))
        emit b->clicked(false);
}

void setButton(QWidget *w, bool enabled)
{
    if (button(w) && visibleProperty(w))
        w->setEnabled(enabled);
}

void focusGrid(QWidget *w)
{
    auto *grid = qobject_cast<DBGridEh *>(w);
    if (!grid)
        return;
    grid->setFocus();
    const QModelIndex current = grid->currentIndex();
    // The current row is kept, or row 0 taken when there is none; a one-column grid keeps its
    // cell.
    if (grid->model() && grid->model()->columnCount() > 1)
        grid->setCurrentIndex(grid->model()->index(current.isValid() ? current.row() : 0, 1));
}

} // namespace EntryControlTests
