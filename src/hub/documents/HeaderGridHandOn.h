#pragma once

class QWidget;

// Handing a key on from the header to the rows grid: the grid takes the
// focus on column 1 and, when allowed and its first column is the index code
// (or, for detail-account headers, the store name), its own key handler runs
// with the same key.
namespace HeaderGridHandOn {

void enter(QWidget *grid, int key, bool runHandler, bool acceptStoreName);
// Sends a Windows key code to a widget as a key press.
void sendKey(QWidget *target, int key);

} // namespace HeaderGridHandOn
