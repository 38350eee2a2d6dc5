#include "database/procedures/goods/StuffKardexTable.h"

#include "database/procedures/NonNullText.h"

#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kColumns{u"YearsID"_s,   u"Id_Stuff"_s,    u"DocDate"_s,      u"IdMain"_s,    u"SourceKind"_s,
                           u"WorkRowid"_s, u"ID_Input"_s,    u"IDStore"_s,      u"CostRule"_s,  u"InpQty"_s,
                           u"OutQty"_s,    u"Qty02"_s,       u"OwnFee"_s,       u"InpRowFee"_s, u"OutRowFee"_s,
                           u"RemainQty"_s, u"RemainQty02"_s, u"RemainRowFee"_s, u"AvgFee"_s, u"PairRowid"_s};

// The columns that name a kardex row; the rest are set by an update.
constexpr int kKeyColumns = 6;

// Rows a bulk insert carries: well inside both engines' limits on bound
// values.
constexpr int kBatchRows = 250;

// Goods items one read asks for.
constexpr int kGoodsPerRead = 200;

const char *const kWalkKey = "YearsID = ? AND Id_Stuff = ? AND DocDate = ? AND IdMain = ? AND SourceKind = ? "
                             "AND WorkRowid = ?";

// Updates of more rows than this go through the change table and one
// statement: a back-dated document changes the running figures of every
// later row of its goods, and one statement a row would cost a round trip
// each on a server.
constexpr int kUpdatesOneByOne = 32;

// The session's table of changed rows, shaped as the kardex itself.
const char *const kChangeTable = "StuffKardexChange";

QString insertOf(int rows, const QString &table = u"StuffKardex"_s)
{
    QStringList marks(kColumns.size(), u"?"_s);
    const QString one = u"("_s + marks.join(u", "_s) + u")"_s;
    QStringList values(rows, one);
    return u"INSERT INTO %1 (%2) VALUES %3"_s.arg(table, kColumns.join(u", "_s), values.join(u", "_s));
}

QString updateFromChangesText()
{
    QStringList sets, keys;
    for (int c = kKeyColumns; c < kColumns.size(); ++c)
        sets << u"%1 = c.%1"_s.arg(kColumns.at(c));
    for (int c = 0; c < kKeyColumns; ++c)
        keys << u"StuffKardex.%1 = c.%1"_s.arg(kColumns.at(c));
    return u"UPDATE StuffKardex SET %1 FROM %2 c WHERE %3"_s.arg(sets.join(u", "_s), QString::fromUtf8(kChangeTable),
                                                                 keys.join(u" AND "_s));
}

QString updateText()
{
    QStringList sets;
    for (int c = kKeyColumns; c < kColumns.size(); ++c)
        sets << kColumns.at(c) + u" = ?"_s;
    return u"UPDATE StuffKardex SET %1 WHERE %2"_s.arg(sets.join(u", "_s), QString::fromUtf8(kWalkKey));
}

QVariantList keyOf(int years, const StockMovement &m)
{
    return {years, m.goods, m.docDate, m.idMain, int(m.source), m.workRowId};
}

// The figures of a row after its key, in column order.
QVariantList figuresOf(const StuffKardexTable::Row &r)
{
    const StockMovement &m = r.movement;
    return {m.kind,        m.store,      int(m.cost), m.isReceipt() ? m.quantity : 0, m.isReceipt() ? 0 : m.quantity,
            m.quantity02,  m.ownFee,     r.inValue,   r.outValue,                      r.after.position.quantity,
            r.after.quantity02, r.after.position.value, r.average, m.pairedRow};
}

// The goods and dates of a read as a table w(g, d) of bound values, for a
// WITH clause.
QString startsTable(const QList<std::pair<qint64, QString>> &starts, QVariantMap &params)
{
    QStringList rows;
    for (int i = 0; i < starts.size(); ++i) {
        const QString g = u"g%1"_s.arg(i), d = u"d%1"_s.arg(i);
        params.insert(g, starts.at(i).first);
        params.insert(d, nonNullText(starts.at(i).second));
        rows << u"(CAST(:%1 AS BIGINT), CAST(:%2 AS VARCHAR(16)))"_s.arg(g, d);
    }
    return u"WITH w(g, d) AS (VALUES %1) "_s.arg(rows.join(u", "_s));
}

// The starts in reads of kGoodsPerRead items.
QList<QList<std::pair<qint64, QString>>> chunksOf(const StuffKardexTable::Starts &starts)
{
    QList<QList<std::pair<qint64, QString>>> out;
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        if (out.isEmpty() || out.last().size() == kGoodsPerRead)
            out.append(QList<std::pair<qint64, QString>>());
        out.last().append({it.key(), it.value()});
    }
    return out;
}

StuffKardexTable::Standing openingOf(const QVariant &quantity01, const QVariant &quantity02, const QVariant &fee)
{
    MovingAverageCost walk;
    walk.receive(MovingAverageCost::quantityOf(quantity01.toDouble()), fee.toLongLong());
    return {walk.position(), MovingAverageCost::quantityOf(quantity02.toDouble())};
}

StuffKardexTable::Row rowOf(const QVariantList &v)
{
    StuffKardexTable::Row r;
    StockMovement &m = r.movement;
    m.goods = v.at(0).toLongLong();
    m.docDate = v.at(1).toString();
    m.idMain = v.at(2).toLongLong();
    m.source = StockMovement::Source(v.at(3).toInt());
    m.workRowId = v.at(4).toLongLong();
    m.kind = v.at(5).toInt();
    m.store = v.at(6).toInt();
    m.cost = StockMovement::Cost(v.at(7).toInt());
    m.quantity = m.isReceipt() ? v.at(8).toLongLong() : v.at(9).toLongLong();
    m.quantity02 = v.at(10).toLongLong();
    m.ownFee = v.at(11).toLongLong();
    r.inValue = v.at(12).toLongLong();
    r.outValue = v.at(13).toLongLong();
    r.after = {{v.at(14).toLongLong(), v.at(16).toLongLong()}, v.at(15).toLongLong()};
    r.average = v.at(17).toDouble();
    m.pairedRow = v.at(18).toLongLong();
    // What the paired source row left at when this row was last walked.
    if (m.cost == StockMovement::Cost::ReceiptAtGivenValue)
        m.givenValue = r.inValue;
    return r;
}

} // namespace

bool StuffKardexTable::Row::sameAs(const Row &o) const
{
    const StockMovement &m = movement, &n = o.movement;
    return std::tie(m.kind, m.store, m.cost, m.quantity, m.quantity02, m.ownFee, m.pairedRow, inValue, outValue,
                    after.position.quantity, after.position.value, after.quantity02, average)
        == std::tie(n.kind, n.store, n.cost, n.quantity, n.quantity02, n.ownFee, n.pairedRow, o.inValue, o.outValue,
                    o.after.position.quantity, o.after.position.value, o.after.quantity02, o.average);
}

StuffKardexTable::StuffKardexTable(Database &db, int years) : m_db(db), m_years(years) {}

StuffKardexTable::~StuffKardexTable() = default;

PreparedStatement &StuffKardexTable::prepared(std::unique_ptr<PreparedStatement> &slot, const QString &sql)
{
    if (!slot)
        slot = std::make_unique<PreparedStatement>(m_db, sql);
    return *slot;
}

void StuffKardexTable::lock(const QList<qint64> &goods)
{
    for (qsizetype at = 0; at < goods.size(); at += kGoodsPerRead) {
        const QList<qint64> part = goods.mid(at, kGoodsPerRead);
        QVariantMap params{{u"years"_s, m_years}};
        QStringList rows, ids;
        for (int i = 0; i < part.size(); ++i) {
            params.insert(u"g%1"_s.arg(i), part.at(i));
            rows << u"(:g%1, :years)"_s.arg(i);
            ids << u":g%1"_s.arg(i);
        }
        m_db.exec(u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID) VALUES %1 "
                  "ON CONFLICT (Id_Stuff, YearsID) DO NOTHING"_s.arg(rows.join(u", "_s)),
                  params);
        const QString where = u"YearsID = :years AND Id_Stuff IN (%1)"_s.arg(ids.join(u", "_s));
        // PostgreSQL locks the rows as the sorted read hands them over; on
        // SQLite the update takes the writer lock.
        if (m_db.dialect().isPostgres())
            m_db.query(u"SELECT Id_Stuff FROM DetailStuff4Variable WHERE %1 ORDER BY Id_Stuff FOR UPDATE"_s.arg(where),
                       params);
        else
            m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = NowStoreUnit01 WHERE %1"_s.arg(where),
                      params);
    }
}

void StuffKardexTable::lockAll()
{
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = NowStoreUnit01 WHERE YearsID = :years"_s,
              {{u"years"_s, m_years}});
}

QHash<qint64, StuffKardexTable::Standing> StuffKardexTable::before(const Starts &starts)
{
    QHash<qint64, Standing> out;
    const QString last = u"(SELECT k.%1 FROM StuffKardex k WHERE k.YearsID = :years AND k.Id_Stuff = w.g AND "
                         "k.DocDate < w.d ORDER BY k.DocDate DESC, k.IdMain DESC, k.SourceKind DESC, "
                         "k.WorkRowid DESC"_s
                         + m_db.dialect().limit(1) + u")"_s;
    for (const auto &chunk : chunksOf(starts)) {
        QVariantMap params{{u"years"_s, m_years}};
        const QString with = startsTable(chunk, params);
        const DataSet rows = m_db.query(
            with
                + u"SELECT w.g, s.FirstStoreUnit01, s.FirstStoreUnit02, s.FirstFeeUnit01, %1, %2, %3 FROM w "
                  "LEFT JOIN DetailStuff4Variable s ON s.Id_Stuff = w.g AND s.YearsID = :years"_s.arg(
                      last.arg(u"RemainQty"_s), last.arg(u"RemainRowFee"_s), last.arg(u"RemainQty02"_s)),
            params);
        for (const QVariantList &row : rows.allRows()) {
            const Standing standing = row.at(4).isNull()
                                          ? openingOf(row.at(1), row.at(2), row.at(3))
                                          : Standing{{row.at(4).toLongLong(), row.at(5).toLongLong()},
                                                     row.at(6).toLongLong()};
            out.insert(row.at(0).toLongLong(), standing);
        }
    }
    return out;
}

QHash<qint64, QList<StuffKardexTable::Row>> StuffKardexTable::rowsFrom(const Starts &starts)
{
    QHash<qint64, QList<Row>> out;
    QStringList columns;
    for (int c = 1; c < kColumns.size(); ++c)
        columns << u"k."_s + kColumns.at(c);
    for (const auto &chunk : chunksOf(starts)) {
        QVariantMap params{{u"years"_s, m_years}};
        const QString with = startsTable(chunk, params);
        const DataSet rows = m_db.query(
            with
                + u"SELECT %1 FROM w CROSS JOIN StuffKardex k WHERE k.YearsID = :years AND k.Id_Stuff = w.g "
                  "AND k.DocDate >= w.d"_s.arg(columns.join(u", "_s)),
            params);
        for (const QVariantList &row : rows.allRows()) {
            Row r = rowOf(row);
            out[r.movement.goods] << r;
        }
    }
    for (QList<Row> &rows : out)
        std::sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.movement < b.movement; });
    return out;
}

// The document's index answers; the unary plus keeps SQLite from walking
// the whole walk index for its order of goods.
QHash<qint64, QString> StuffKardexTable::goodsOfDocument(qint64 idMain, bool production)
{
    const DataSet rows = m_db.query(
        u"SELECT Id_Stuff, MIN(DocDate) FROM StuffKardex WHERE IdMain = :doc AND +YearsID = :years AND "
        "SourceKind %1 GROUP BY Id_Stuff"_s.arg(production ? u"IN (2, 3)"_s : u"= 1"_s),
        {{u"doc"_s, idMain}, {u"years"_s, m_years}});
    QHash<qint64, QString> out;
    for (const QVariantList &row : rows.allRows())
        out.insert(row.at(0).toLongLong(), row.at(1).toString());
    return out;
}

QList<qint64> StuffKardexTable::goodsFrom(const QString &date)
{
    const DataSet rows = m_db.query(u"SELECT DISTINCT Id_Stuff FROM StuffKardex WHERE YearsID = :years AND "
                                    "DocDate >= :date"_s,
                                    {{u"years"_s, m_years}, {u"date"_s, nonNullText(date)}});
    QList<qint64> out;
    for (const QVariantList &row : rows.allRows())
        out << row.at(0).toLongLong();
    return out;
}

bool StuffKardexTable::anyBefore(const QString &date)
{
    return !m_db.query(u"SELECT 1 FROM StuffKardex WHERE YearsID = :years AND DocDate < :date"_s
                           + m_db.dialect().limit(1),
                       {{u"years"_s, m_years}, {u"date"_s, nonNullText(date)}})
                .IsEmpty();
}

bool StuffKardexTable::isEmpty()
{
    return m_db.query(u"SELECT 1 FROM StuffKardex WHERE YearsID = :years"_s + m_db.dialect().limit(1),
                      {{u"years"_s, m_years}})
        .IsEmpty();
}

// As the schema makes it.
void StuffKardexTable::dropDocumentIndex()
{
    m_db.execDdl(u"DROP INDEX IX_StuffKardex_Doc"_s);
}

void StuffKardexTable::createDocumentIndex()
{
    m_db.execDdl(u"CREATE INDEX IX_StuffKardex_Doc ON StuffKardex (IdMain, SourceKind)"_s);
}

void StuffKardexTable::insert(const Row &r)
{
    m_pending << keyOf(m_years, r.movement) << figuresOf(r);
    if (++m_pendingRows == kBatchRows)
        flush();
}

void StuffKardexTable::update(const Row &r)
{
    m_updates << r;
}

void StuffKardexTable::remove(const StockMovement &m)
{
    prepared(m_remove, u"DELETE FROM StuffKardex WHERE "_s + QString::fromUtf8(kWalkKey)).run(keyOf(m_years, m));
}

void StuffKardexTable::removeFrom(qint64 goods, const QString &date)
{
    prepared(m_removeFrom, u"DELETE FROM StuffKardex WHERE YearsID = ? AND Id_Stuff = ? AND DocDate >= ?"_s)
        .run({m_years, goods, nonNullText(date)});
}

void StuffKardexTable::flush()
{
    flushInserts();
    flushUpdates();
}

void StuffKardexTable::flushInserts()
{
    if (m_pendingRows == 0)
        return;
    if (m_pendingRows == kBatchRows) {
        prepared(m_fullBatch, insertOf(kBatchRows)).run(m_pending);
    } else {
        PreparedStatement &one = prepared(m_oneRow, insertOf(1));
        for (qsizetype at = 0; at < m_pending.size(); at += kColumns.size())
            one.run(m_pending.mid(at, kColumns.size()));
    }
    m_pending.clear();
    m_pendingRows = 0;
}

// Few changes go one by one; many are written into the change table in
// batches and applied by one update joined on the row key.
void StuffKardexTable::flushUpdates()
{
    if (m_updates.isEmpty())
        return;
    if (m_updates.size() <= kUpdatesOneByOne) {
        for (const Row &r : std::as_const(m_updates))
            prepared(m_update, updateText()).run(figuresOf(r) + keyOf(m_years, r.movement));
        m_updates.clear();
        return;
    }
    const QString table = QString::fromUtf8(kChangeTable);
    if (!m_changeTableReady) {
        // Asked first: PostgreSQL tells of a table that exists already on
        // the program's error output.
        const bool exists =
            m_db.dialect().isPostgres()
                ? !m_db.scalar(u"SELECT to_regclass('pg_temp.%1')"_s.arg(table.toLower())).isNull()
                : m_db.scalar(u"SELECT COUNT(*) FROM sqlite_temp_master WHERE type = 'table' AND name = :t"_s,
                              {{u"t"_s, table}})
                          .toLongLong()
                      > 0;
        if (!exists)
            m_db.execDdl(u"CREATE TEMPORARY TABLE %1 AS SELECT * FROM StuffKardex WHERE 1 = 0"_s.arg(table));
        m_changeTableReady = true;
    }
    m_db.exec(u"DELETE FROM %1"_s.arg(table));
    QVariantList batch;
    int rows = 0;
    for (const Row &r : std::as_const(m_updates)) {
        batch << keyOf(m_years, r.movement) << figuresOf(r);
        if (++rows == kBatchRows) {
            prepared(m_changeBatch, insertOf(kBatchRows, table)).run(batch);
            batch.clear();
            rows = 0;
        }
    }
    PreparedStatement &one = prepared(m_changeRow, insertOf(1, table));
    for (qsizetype at = 0; at < batch.size(); at += kColumns.size())
        one.run(batch.mid(at, kColumns.size()));
    m_db.exec(updateFromChangesText());
    m_db.exec(u"DELETE FROM %1"_s.arg(table));
    m_updates.clear();
}

void StuffKardexTable::setNow(qint64 goods, const Standing &standing, double average)
{
    prepared(m_setNow, u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, NowStoreUnit02, AvgFee) "
                       "VALUES (?, ?, ?, ?, ?) ON CONFLICT (Id_Stuff, YearsID) DO UPDATE SET "
                       "NowStoreUnit01 = excluded.NowStoreUnit01, NowStoreUnit02 = excluded.NowStoreUnit02, "
                       "AvgFee = excluded.AvgFee"_s)
        .run({goods, m_years, MovingAverageCost::quantityText(standing.position.quantity),
              MovingAverageCost::quantityText(standing.quantity02), average});
}

void StuffKardexTable::resetUnmoved()
{
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = FirstStoreUnit01, "
              "NowStoreUnit02 = FirstStoreUnit02, AvgFee = CASE WHEN FirstStoreUnit01 > 0 THEN FirstFeeUnit01 "
              "ELSE 0 END WHERE YearsID = :years AND NOT EXISTS (SELECT 1 FROM StuffKardex k "
              "WHERE k.YearsID = DetailStuff4Variable.YearsID AND k.Id_Stuff = DetailStuff4Variable.Id_Stuff)"_s,
              {{u"years"_s, m_years}});
}
