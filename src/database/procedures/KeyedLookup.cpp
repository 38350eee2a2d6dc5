/*
 * Reads the values of a whole set of keys with one statement, then answers them from memory. The
 * constructor runs the query and fills m_values; valuesOf() just looks there and runs no
 * statement.
 */
#include "database/procedures/KeyedLookup.h"

#include "database/procedures/DirectQuery.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/SqlDialect.h"

using namespace Qt::Literals::StringLiterals;

KeyedLookup::KeyedLookup(Database &db, const QString &query, const QVariantMap &params, const QSet<qint64> &keys)
{
    // Without keys no statement is run, and valuesOf() answers the empty list for every key.
    if (keys.isEmpty())
        return;
    QStringList list;
    list.reserve(keys.size());
    for (const qint64 key : keys)
        list << QString::number(key);
    // One bound text holds every key: the statement stays short to prepare
    // however many keys there are.
    const bool postgres = db.dialect().isPostgres();
    const QString table = postgres ? u"SELECT unnest(CAST(:keys AS BIGINT[]))"_s
                                   : u"SELECT CAST(value AS BIGINT) FROM json_each(:keys)"_s;
    QVariantMap bound = params;
    // Keys 3 and 7 are bound as "{3,7}" on PostgreSQL and "[3,7]" on SQLite. The name "keys" is
    // taken: a caller's parameter of that name is replaced here.
    bound.insert(u"keys"_s, (postgres ? u"{"_s : u"["_s) + list.join(u',') + (postgres ? u"}"_s : u"]"_s));
    for (QVariantList &row : DirectQuery::read(db, u"WITH k(id) AS ("_s + table + u") "_s + query, bound).allRows()) {
        // Taking the key out leaves the query's own values starting at index 0.
        const qint64 key = row.takeFirst().toLongLong();
        m_values.insert(key, std::move(row));
    }
}

const QVariantList &KeyedLookup::valuesOf(qint64 key) const
{
    // Static, since a reference to it is returned.
    static const QVariantList none;
    const auto found = m_values.constFind(key);
    return found == m_values.cend() ? none : *found;
}
