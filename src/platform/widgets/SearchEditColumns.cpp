/*
 * Sets the visibility of each pair's edit and radio button from the state of the grid column
 * holding its field.
 */
#include "SearchEditColumns.h"

#include "DBGridEh.h"

#include <QWidget>

void SearchEditColumns::follow(const DBGridEh &grid, const QList<Pair> &pairs)
{
    for (const Pair &p : pairs) {
        const int column = grid.columnOf(p.field);
        // A field without a column counts as not hidden, so its widgets are shown.
        const bool hidden = column >= 0 && grid.isColumnHidden(column);
        for (QWidget *w : {p.edit, p.radio}) {
            if (w)
                w->setHidden(hidden);
        }
    }
}
