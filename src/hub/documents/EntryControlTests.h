#pragma once

#include <QWidget>

class QPushButton;

// The class and state tests the engine makes before it touches a control:
// buttons (TBitBtn) are push buttons, plain edits (TEdit) line edits without
// a mask, date edits (TMaskEdit) line edits with one, grids DBGridEh.
namespace EntryControlTests {

QPushButton *button(QWidget *w);
bool isPlainEdit(QWidget *w);
bool isMaskEdit(QWidget *w);
bool isGrid(QWidget *w);
bool isLabel(QWidget *w);

// Its Visible property (not hidden itself).
bool visibleProperty(QWidget *w);
// Visible and showing (all its parents shown).
bool usable(QWidget *w);
bool readOnly(QWidget *w);

// A visible and enabled button.
bool pressable(QWidget *w);
// Runs the button's click handler without its own enabled test.
void press(QWidget *w);
// Enables or disables a button only when it is a visible button.
void setButton(QWidget *w, bool enabled);
// Focuses a grid on its second column.
void focusGrid(QWidget *w);

} // namespace EntryControlTests
