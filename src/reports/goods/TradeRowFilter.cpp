/*
 * Narrows a table's loaded rows by one numeric field and gives the footer text for a share column.
 */
#include "reports/goods/TradeRowFilter.h"

#include "platform/data/CurrentRow.h"
#include "platform/data/MemoryTable.h"

using namespace Qt::Literals::StringLiterals;

namespace TradeRowFilter {

void apply(MemoryTable &rows, const QString &field, Keep keep)
{
    if (!rows.Active())
        return;
    // Cleared ahead of the early return, so Keep::All or an unknown field leaves the table without
    // a filter.
    rows.clearFilter();
    const int at = rows.fieldIndex(field);
    if (keep == Keep::All || at < 0)
        return;
    rows.setFilter([at, keep](const MemoryTable &table, int record) {
        const double value = MemoryTable::realNumberOf(table.recordValue(record, at));
        return keep == Keep::Zero ? value == 0 : value > 0;
    });
}

QString percentFooter(const MemoryTable &rows, const QString &keyField)
{
    return CurrentRow::whole(rows, keyField) > 0 ? u"100"_s : u"0"_s;
}

} // namespace TradeRowFilter
