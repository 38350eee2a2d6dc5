#include "GridColumnSearch.h"

#include "platform/data/MemoryTable.h"
#include "ColumnSearchBox.h"
#include "DBGridEh.h"
#include "DataGridModel.h"

namespace {

int searchColumn(const DBGridEh &grid, const QString &fallbackField)
{
    const DataGridModel &model = *grid.dataModel();
    const int current = grid.columnOf(grid.currentFieldName());
    if (current >= 0 && !model.column(current).Checkbox)
        return current;
    if (!fallbackField.isEmpty())
        return model.columnOf(fallbackField);
    for (int c = 0; c < model.columns().size(); ++c) {
        if (!model.column(c).Checkbox && model.column(c).Visible)
            return c;
    }
    return -1;
}

// A search that hid every row leaves the table empty but the rows loaded;
// the box must still open so that the search can be removed.
int loadedRows(const DBGridEh &grid)
{
    const MemoryTable *table = grid.table();
    if (!table || !table->Active())
        return 0;
    if (table->RecordCount() == 0 && !grid.dataModel()->columnSearchText().isEmpty())
        return 1;
    return table->RecordCount();
}

} // namespace

void GridColumnSearch::run(DBGridEh *grid, QWidget *parent, const QString &fallbackField)
{
    const int column = searchColumn(*grid, fallbackField);
    if (column < 0)
        return;
    const GridColumn &target = grid->dataModel()->column(column);
    ColumnSearchBox::search(grid->dataModel(), loadedRows(*grid), target.FieldName, target.Title, parent);
}
