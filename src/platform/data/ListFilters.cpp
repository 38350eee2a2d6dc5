/*
 * Builds a row predicate from what the user typed and hands it to MemoryTable::setFilter; text
 * with nothing to search for clears the filter instead. Field names are resolved to positions
 * once, so the predicates can index each record directly.
 */
#include "platform/data/ListFilters.h"

#include "platform/data/MemoryTable.h"

#include <QList>

namespace ListFilters {

void wholeNumber(MemoryTable &rows, const QString &field, const QString &typed)
{
    bool number = false;
    const qint64 wanted = typed.trimmed().toLongLong(&number);
    if (!number) {
        rows.clearFilter();
        return;
    }
    const int at = rows.fieldIndex(field);
    rows.setFilter([at, wanted](const MemoryTable &table, int record) {
        return MemoryTable::wholeNumberOf(table.recordValue(record, at)) == wanted;
    });
}

void containing(MemoryTable &rows, const QStringList &fields, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        rows.clearFilter();
        return;
    }
    QList<int> places;
    for (const QString &field : fields)
        places << rows.fieldIndex(field);
    // The table keeps the predicate after this call returns, so everything is captured by value.
    rows.setFilter([places, text](const MemoryTable &table, int record) {
        for (const int at : places)
            if (table.recordValue(record, at).toString().contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    });
}

} // namespace ListFilters
