#pragma once

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"

#include <QStringList>

// The list editors' tests compare rows as text: stored rows with their cells
// joined by "/", and one field of every visible row of a memory table.
namespace ListRowsText {

inline QStringList stored(Database &db, const QString &sql)
{
    QStringList out;
    const DataSet rows = db.query(sql);
    for (const QVariantList &row : rows.allRows()) {
        QStringList cells;
        for (const QVariant &v : row)
            cells << v.toString();
        out << cells.join(u'/');
    }
    return out;
}

inline QStringList shown(MemoryTable &rows, const QString &field)
{
    QStringList out;
    for (rows.First(); !rows.Eof(); rows.Next())
        out << rows.value(field).toString();
    return out;
}

} // namespace ListRowsText
