#pragma once

#include <QString>

// Which keys in a driver or distributor cell of a grid open its picker:
// Backspace, Delete, digits, letters and the other keys the picker takes as
// the start of a search, F3, and Enter while the cell holds no one (empty
// or "0"). Other keys move or are the grid's own.
class PersonCellKeys
{
public:
    static bool opensPicker(int key, const QString &keyText, const QString &cellText);
};
