/*
 * Turns Up and Down into a step of the table's current row or a move of the focus.
 */
#include "platform/widgets/ListSearchKeys.h"

#include "platform/data/MemoryTable.h"

#include <QLineEdit>

namespace ListSearchKeys {

bool moveRow(MemoryTable &rows, QLineEdit *other, int key)
{
    if (key == Qt::Key_Up) {
        // Record numbers count from 1, so 1 is already the first row.
        if (rows.IsEmpty() || rows.RecNo() <= 1)
            other->setFocus();
        else
            rows.Prior();
        return true;
    }
    if (key == Qt::Key_Down) {
        if (rows.IsEmpty() || rows.RecNo() >= rows.RecordCount())
            other->setFocus();
        else
            rows.Next();
        return true;
    }
    return false;
}

} // namespace ListSearchKeys
