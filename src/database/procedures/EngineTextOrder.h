#pragma once

#include <QHash>
#include <QSet>
#include <QString>

class Database;

// The places of a few distinct texts in the engine's own order of text (the
// database's collation, as an ORDER BY on a text column of it sorts), for a
// long list read in another order and sorted in the program as the engine
// would have sorted it. The texts reach the engine in one bound value, a
// JSON array, however many there are.
class EngineTextOrder
{
public:
    EngineTextOrder(Database &db, const QSet<QString> &texts);

    // 0 for the first text in the engine's order; -1 for a text not given.
    int placeOf(const QString &text) const { return m_places.value(text, -1); }

private:
    QHash<QString, int> m_places;
};
