#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

class Database;

// Values read once for each distinct key of a long list of rows, in place of
// a join that would repeat them on every row (a name beside an id). The
// query reads the keys from the table "k" (one column, "id", one row a key),
// answers the key first and the values after it, and answers every key
// exactly once (each table joined to "k" by a unique key, LEFT JOIN): a value
// missing from the tables is what the query's own COALESCE makes it, typed
// by the engine as a join on the rows would have typed it. The keys reach
// the engine in one bound value, a list the engine unpacks (an array on
// PostgreSQL, a JSON array on SQLite), however many there are.
class KeyedLookup
{
public:
    KeyedLookup(Database &db, const QString &query, const QVariantMap &params, const QSet<qint64> &keys);

    // The values after the key, in the query's order; a key not asked for
    // answers an empty list.
    const QVariantList &valuesOf(qint64 key) const;

private:
    QHash<qint64, QVariantList> m_values;
};
