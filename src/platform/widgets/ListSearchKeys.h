#pragma once

class MemoryTable;
class QLineEdit;

// Up and Down in a picker's search edit: they move the list's current row,
// and past the first (Up) or last (Down) row, or in an empty list, the focus
// goes to the other search edit. Answers false for any other key.
namespace ListSearchKeys {

bool moveRow(MemoryTable &rows, QLineEdit *other, int key);

} // namespace ListSearchKeys
