#include "SqliteIntegrityCheck.h"

#include "database/procedures/SnapshotReaders.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QThread>
#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kSound = u"ok"_s;

// One share of the check: the quick check of the file (no table), the
// pragma over one table (no index), or one plain index against its table.
struct Share
{
    QString table;
    QString index;
    QStringList columns;
};

QStringList column(Database &db, const QString &sql, const QVariantMap &params = {})
{
    QStringList out;
    for (const QVariantList &row : db.query(sql, params).allRows())
        out << row.value(0).toString();
    return out;
}

// The pragma's own check for the table, or nothing, when a rowid in the
// key might not be the table's rowid.
bool namesRowid(Database &db, const QString &table)
{
    for (const QString &name : column(db, u"SELECT name FROM pragma_table_info(:t)"_s, {{u"t"_s, table}}))
        if (name.compare(u"rowid"_s, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The key columns of an index that only orders columns of its table in
// binary order; empty for any other index.
QStringList plainColumns(Database &db, const QString &index)
{
    QStringList out;
    const DataSet key = db.query(u"SELECT cid, name, coll FROM pragma_index_xinfo(:i) WHERE key = 1 ORDER BY seqno"_s,
                                 {{u"i"_s, index}});
    for (const QVariantList &c : key.allRows()) {
        if (c.value(0).toInt() < 0 || c.value(2).toString().compare(u"BINARY"_s, Qt::CaseInsensitive) != 0)
            return {};
        out << c.value(1).toString();
    }
    return out;
}

// The shares of one table: each plain index alone, or the whole table to
// the pragma when one index is not plain.
QList<Share> sharesOf(Database &db, const QString &table, bool withoutRowid)
{
    const DataSet indexes =
        db.query(u"SELECT name, \"unique\", partial FROM pragma_index_list(:t) ORDER BY name"_s, {{u"t"_s, table}});
    if (indexes.RecordCount() == 0)
        return {};
    const QList<Share> whole{{table, QString(), {}}};
    if (withoutRowid || namesRowid(db, table))
        return whole;
    QList<Share> out;
    for (const QVariantList &index : indexes.allRows()) {
        const QString name = index.value(0).toString();
        const QStringList columns = plainColumns(db, name);
        if (index.value(1).toInt() != 0 || index.value(2).toInt() != 0 || columns.isEmpty())
            return whole;
        out.append({table, name, columns});
    }
    return out;
}

QList<Share> sharesOf(Database &db)
{
    // The quick check of the whole file first, then the tables.
    QList<Share> out{{}};
    const DataSet tables = db.query(u"SELECT name, wr FROM pragma_table_list WHERE schema = 'main' "
                                    "AND type IN ('table', 'shadow') AND name NOT LIKE 'sqlite!_%' ESCAPE '!' "
                                    "ORDER BY name"_s);
    for (const QVariantList &t : tables.allRows())
        out << sharesOf(db, t.value(0).toString(), t.value(1).toInt() != 0);
    return out;
}

QString pragmaVerdict(Database &db, const QString &pragma)
{
    const QStringList lines = column(db, pragma);
    return lines.isEmpty() ? kSound : lines.join(u'\n');
}

// Every row of the table found in the index by the whole entry it must
// have (its columns and its rowid, read back from the index), and as many
// entries in the index as rows in the table.
QString indexVerdict(Database &db, const Share &s)
{
    const SqlDialect &d = db.dialect();
    const QString table = d.quoteIdentifier(s.table);
    const QString index = d.quoteIdentifier(s.index);
    QStringList same;
    for (const QString &c : s.columns)
        same << u"i.%1 IS t.%1 COLLATE BINARY"_s.arg(d.quoteIdentifier(c));
    same << u"i.rowid = t.rowid"_s;
    const QVariantList rows =
        db.query(u"SELECT COUNT(*), COALESCE(SUM(NOT EXISTS (SELECT 1 FROM %1 AS i INDEXED BY %2 WHERE %3)), 0) "
                 "FROM %1 AS t NOT INDEXED"_s.arg(table, index, same.join(u" AND "_s)))
            .allRows()
            .value(0);
    const qint64 entries =
        db.scalar(u"SELECT COUNT(i.%3 IS NULL) FROM %1 AS i INDEXED BY %2"_s.arg(table, index,
                                                                                  d.quoteIdentifier(s.columns.first())))
            .toLongLong();
    QStringList faults;
    if (rows.value(1).toLongLong() > 0)
        faults << u"%1 rows missing from index %2"_s.arg(rows.value(1).toLongLong()).arg(s.index);
    if (entries != rows.value(0).toLongLong())
        faults << u"wrong # of entries in index %1"_s.arg(s.index);
    return faults.isEmpty() ? kSound : faults.join(u'\n');
}

QString verdictOf(Database &db, const Share &s)
{
    if (s.table.isEmpty())
        return pragmaVerdict(db, u"PRAGMA quick_check"_s);
    if (s.index.isEmpty())
        return pragmaVerdict(db, u"PRAGMA integrity_check(%1)"_s.arg(db.dialect().quoteIdentifier(s.table)));
    return indexVerdict(db, s);
}

} // namespace

QString SqliteIntegrityCheck::verdictOf(Database &db)
{
    const QList<Share> shares = sharesOf(db);
    std::vector<QString> verdicts(size_t(shares.size()));
    const int connections = std::clamp(QThread::idealThreadCount() - 1, 1, 8);
    SnapshotReaders(db).inTurn(
        int(shares.size()), connections,
        [&](int share, Database &reader) { verdicts[size_t(share)] = ::verdictOf(reader, shares.at(share)); },
        [](int) {});
    QStringList faults;
    for (const QString &v : verdicts)
        if (v != kSound)
            faults << v;
    return faults.isEmpty() ? kSound : faults.join(u'\n');
}
