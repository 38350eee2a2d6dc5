/*
 * Copies looked-up values into list lines in two passes: keysOf() collects the distinct keys to
 * look up, and fill() writes what was found for them.
 */
#include "database/procedures/documents/ColumnsByKey.h"

#include "database/procedures/KeyedLookup.h"
#include "platform/data/MemoryTable.h"

#include <utility>

ColumnsByKey::ColumnsByKey(int key, QList<int> places) : m_key(key), m_places(std::move(places)) {}

QSet<qint64> ColumnsByKey::keysOf(const QVector<QVariantList> &rows) const
{
    QSet<qint64> keys;
    qint64 above = 0;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const qint64 key = MemoryTable::wholeNumberOf(rows.at(r).at(m_key));
        // above starts at 0, so the r == 0 test keeps a first key of 0 from being missed.
        if (r == 0 || key != above)
            keys.insert(key);
        above = key;
    }
    return keys;
}

void ColumnsByKey::fill(QVector<QVariantList> &rows, const KeyedLookup &found) const
{
    // Lines naming the same row often follow each other: the key of the
    // line above is not looked up again.
    const QVariantList *values = nullptr;
    qint64 above = 0;
    for (QVariantList &row : rows) {
        const qint64 key = MemoryTable::wholeNumberOf(row.at(m_key));
        if (!values || key != above)
            values = &found.valuesOf(key);
        above = key;
        // A row is filled wholly or not at all: with 3 places, 2 values change nothing.
        if (values->size() < m_places.size())
            continue;
        for (qsizetype i = 0; i < m_places.size(); ++i)
            row[m_places.at(i)] = values->at(i);
    }
}
