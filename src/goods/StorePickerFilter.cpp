/*
 * Narrows the picker's table by setting a filter on it, for an exact key number or for part of a
 * name.
 */
#include "goods/StorePickerFilter.h"

using namespace Qt::Literals::StringLiterals;

namespace StorePickerFilter {

void byKey(MemoryTable &stores, const QString &typed)
{
    const QString text = typed.trimmed();
    bool number = false;
    const qint64 key = text.toLongLong(&number);
    // Text that is not a whole number, such as "12a", shows all stores instead of an empty list.
    if (text.isEmpty() || !number) {
        stores.clearFilter();
        return;
    }
    // The column is looked up once, and the filter captures it by value with the key, because the
    // filter is used after this function has returned.
    const int field = stores.fieldIndex(u"KeyNum"_s);
    stores.setFilter([field, key](const MemoryTable &table, int record) {
        return MemoryTable::wholeNumberOf(table.recordValue(record, field)) == key;
    });
}

void byName(MemoryTable &stores, const QString &typed)
{
    const QString text = typed.trimmed();
    if (text.isEmpty()) {
        stores.clearFilter();
        return;
    }
    const int field = stores.fieldIndex(u"name"_s);
    stores.setFilter([field, text](const MemoryTable &table, int record) {
        return table.recordValue(record, field).toString().contains(text, Qt::CaseInsensitive);
    });
}

} // namespace StorePickerFilter
