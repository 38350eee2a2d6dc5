/*
 * Reserves a block of ids before their rows are written. take() picks the engine's way, the
 * identity's sequence on PostgreSQL or a raised counter on SQLite, and checks that as many ids
 * came back as were asked for.
 */
#include "database/procedures/ReservedIds.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// PostgreSQL: the values of the identity's sequence, as an insert draws them.
QList<qint64> fromSequence(Database &db, const QString &table, qsizetype count)
{
    // One row of generate_series draws one value, so nextval runs count times.
    const DataSet ids = db.query(u"SELECT nextval(pg_get_serial_sequence(:table, 'id')) FROM generate_series(1, :n)"_s,
                                 {{u"table"_s, table.toLower()}, {u"n"_s, count}});
    QList<qint64> out;
    out.reserve(count);
    for (const QVariantList &row : ids.allRows())
        out << row.at(0).toLongLong();
    // Other writers may draw in between, so the ids can have gaps; callers are promised ascending
    // order.
    std::sort(out.begin(), out.end());
    return out;
}

// SQLite: the table's AUTOINCREMENT counter raised past the block; raising
// it takes the database's one writer lock, so the block is the caller's.
QList<qint64> fromCounter(Database &db, const QString &table, qsizetype count)
{
    const QString highest = u"(SELECT COALESCE(MAX(id), 0) FROM %1)"_s.arg(table);
    // SQLite adds a table's counter row at its first insert. Without this step the UPDATE below
    // would find no row for a table never written to.
    db.exec(u"INSERT INTO sqlite_sequence (name, seq) SELECT :table, %1 WHERE NOT EXISTS "
              "(SELECT 1 FROM sqlite_sequence WHERE name = :table)"_s.arg(highest),
            {{u"table"_s, table}});
    // The larger of counter and highest stored id is the base: with seq 10, highest id 12 and
    // count 3, seq becomes 15 and the ids are 13, 14 and 15.
    const qint64 last = db.scalar(u"UPDATE sqlite_sequence SET seq = MAX(seq, %1) + :n WHERE name = :table "
                                    "RETURNING seq"_s.arg(highest),
                                  {{u"table"_s, table}, {u"n"_s, count}})
                            .toLongLong();
    QList<qint64> out;
    out.reserve(count);
    for (qint64 id = last - count + 1; id <= last; ++id)
        out << id;
    return out;
}

} // namespace

QList<qint64> ReservedIds::take(Database &db, const QString &table, qsizetype count)
{
    // A count of zero or less touches neither sequence nor counter.
    if (count <= 0)
        return {};
    QList<qint64> ids = db.dialect().isPostgres() ? fromSequence(db, table, count) : fromCounter(db, table, count);
    if (ids.size() != count)
        throw DbError(u"No ids could be taken for %1"_s.arg(table));
    return ids;
}
