#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class MemoryTable;

// The plain twin's invoice store: its goods rows belong to the store box's
// store, so choosing another store empties the grid. A grid whose first row
// holds no goods takes the change silently; otherwise the user is asked,
// and "بله" deletes every row and leaves one empty row.
class DefaultStoreChange
{
public:
    enum class Outcome { Taken, Cleared, Refused };

    // askClear: answers true for "بله".
    static Outcome apply(MemoryTable &rows, const std::function<bool()> &askClear,
                         const std::function<void()> &addNullRow);
    // The three-line question, lines joined by two line breaks.
    static QString question();
    // The box's value as a store key; 1 when it is not a number.
    static int storeKeyOf(const QVariant &boxValue);
};
