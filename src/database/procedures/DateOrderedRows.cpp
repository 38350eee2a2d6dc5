/*
 * Sorts small keys in place of the wide rows, then moves each row once into its final position.
 * The engine is asked only to order the distinct dates, whose places then compare as plain
 * integers.
 */
#include "database/procedures/DateOrderedRows.h"

#include "database/procedures/EngineTextOrder.h"
#include "platform/data/MemoryTable.h"

#include <QSet>

#include <algorithm>
#include <tuple>
#include <vector>

namespace DateOrderedRows {

void sort(Database &db, QVector<QVariantList> &rows, int dateAt, int thenAt, int lastAt)
{
    // A set, so a date shared by many rows is sent to the engine once.
    QSet<QString> dates;
    for (const QVariantList &r : std::as_const(rows))
        dates.insert(r.at(dateAt).toString());
    const EngineTextOrder order(db, dates);
    struct Key
    {
        int date;
        qint64 then;
        qint64 last;
        qsizetype row;
    };
    std::vector<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QVariantList &r = rows.at(i);
        keys.push_back({order.placeOf(r.at(dateAt).toString()), MemoryTable::wholeNumberOf(r.at(thenAt)),
                        MemoryTable::wholeNumberOf(r.at(lastAt)), i});
    }
    // Rows of equal keys keep the order they were read in.
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        // std::sort is not stable; the row number as the last key keeps equal rows in their
        // reading order.
        return std::tie(a.date, a.then, a.last, a.row) < std::tie(b.date, b.then, b.last, b.row);
    });
    QVector<QVariantList> sorted;
    sorted.reserve(rows.size());
    // Each row number occurs in exactly one key, so no row is moved from twice.
    for (const Key &k : keys)
        sorted.append(std::move(rows[k.row]));
    rows = std::move(sorted);
}

} // namespace DateOrderedRows
