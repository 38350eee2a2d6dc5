#pragma once

#include "platform/data/MemoryTable.h"

// The row a list's cursor stands on, as its commands read it.
namespace CurrentRow {

// The table is open, holds rows and stands on one.
inline bool present(const MemoryTable &table)
{
    return table.Active() && !table.IsEmpty() && table.RecNo() > 0;
}

// The current row's field as a whole number; 0 without a current row or
// without such a field.
inline qint64 whole(const MemoryTable &table, const QString &field)
{
    if (!present(table) || table.fieldIndex(field) < 0)
        return 0;
    return MemoryTable::wholeNumberOf(table.value(field));
}

} // namespace CurrentRow
