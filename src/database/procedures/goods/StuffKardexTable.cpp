#include "database/procedures/goods/StuffKardexTable.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/SqliteBinder.h"
#include "database/procedures/WidePageCache.h"
#include "database/procedures/goods/KardexWalkOrder.h"

#include "platform/data/BulkInsert.h"
#include "platform/data/Database.h"
#include "platform/data/PostgresStatement.h"
#include "platform/data/PreparedStatement.h"

#include <algorithm>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kColumns{u"YearsID"_s,   u"Id_Stuff"_s,    u"DocDate"_s,      u"IdMain"_s,    u"SourceKind"_s,
                           u"WorkRowid"_s, u"ID_Input"_s,    u"IDStore"_s,      u"CostRule"_s,  u"InpQty"_s,
                           u"OutQty"_s,    u"Qty02"_s,       u"OwnFee"_s,       u"InpRowFee"_s, u"OutRowFee"_s,
                           u"RemainQty"_s, u"RemainQty02"_s, u"RemainRowFee"_s, u"AvgFee"_s, u"PairRowid"_s,
                           u"SameKeyNo"_s};

// The kardex's indexes as the schema makes them. A first posting writes
// its rows goods by goods in walking order, so each row lands in the walk
// index just after the one before: on SQLite, kept up as the rows go in,
// it costs less than built again from them all. PostgreSQL builds an index
// from all its rows faster than it keeps one up row by row.
struct KardexIndex
{
    const char *name;
    const char *definition;
    bool keptInWalkingOrder = false;
};
constexpr KardexIndex kIndexes[]{
    {"IX_StuffKardex_Walk", "(YearsID, Id_Stuff, DocDate, IdMain, SourceKind, WorkRowid, SameKeyNo)", true},
    {"IX_StuffKardex_Doc", "(IdMain, SourceKind)"},
    {"IX_StuffKardex_Store", "(YearsID, IDStore, DocDate) WHERE IDStore > 0"}};

bool keptUp(const KardexIndex &index, bool onServer)
{
    return index.keptInWalkingOrder && !onServer;
}

// Memory a server's index build after a first posting may sort in.
constexpr int kIndexBuildMemoryMB = 256;

// Workers a server's index build after a first posting may take beside its
// own process.
constexpr int kIndexBuildWorkers = 3;

// The most an SQLite connection's page cache may take during a first
// posting: a million kardex rows and their walk index fill about 200 MB.
constexpr int kPostingCacheMB = 512;

// The columns that name a kardex row; the rest are set by an update.
constexpr int kKeyColumns = 6;

// Goods items one statement sets the current figures of.
constexpr qsizetype kNowPerStatement = 100;

// Goods items one lock asks for.
constexpr int kGoodsPerRead = 200;

// Goods items one read of the kardex asks for, each with its date: a count
// of a whole store reads tens of thousands, and each statement costs.
constexpr int kStartsPerRead = 1000;

const char *const kWalkKey = "YearsID = ? AND Id_Stuff = ? AND DocDate = ? AND IdMain = ? AND SourceKind = ? "
                             "AND WorkRowid = ?";

// Updates of more rows than this go through the change table and one
// statement: a back-dated document changes the running figures of every
// later row of its goods, and one statement a row would cost a round trip
// each on a server (fewer go there in one statement as well, see
// updateFromRowsText()).
constexpr int kUpdatesOneByOne = 32;

// A server takes up to this many changed rows in one statement of their
// values (updateFromRowsText()), more through the change table: a few
// workstations selling the same goods on one day change the running
// figures of each other's rows, a few dozen a save, all while the save
// holds the goods' stock rows.
constexpr int kRowsInOneUpdate = 1000;

// The session's table of changed rows, shaped as the kardex itself.
const char *const kChangeTable = "StuffKardexChange";

// The running figures a walk sets; the columns between the key and them
// are the movement's facts.
constexpr int kFirstFigure = 13;
constexpr int kFigureColumns = 6;

// The update from the change table; figuresOnly: of the running figures
// alone, so that the indexes over the facts are left as they are. On a
// server it binds the period, the changed goods as an array and the
// earliest changed date (changedPart()).
QString updateFromChangesText(bool figuresOnly, bool onServer)
{
    QStringList sets, keys;
    const int first = figuresOnly ? kFirstFigure : kKeyColumns;
    const int end = figuresOnly ? kFirstFigure + kFigureColumns : int(kColumns.size());
    for (int c = first; c < end; ++c)
        sets << u"%1 = c.%1"_s.arg(kColumns.at(c));
    for (int c = 0; c < kKeyColumns; ++c)
        keys << u"StuffKardex.%1 = c.%1"_s.arg(kColumns.at(c));
    const QString table = QString::fromUtf8(kChangeTable);
    // PostgreSQL, told that the changed rows lie in the walk index of the
    // changed goods from the earliest changed date, reads that part of the
    // kardex; else it reads all of it to join. SQLite looks each changed
    // row up by its key as it is.
    if (onServer)
        keys << u"StuffKardex.YearsID = ?"_s << u"StuffKardex.Id_Stuff = ANY (CAST(? AS BIGINT[]))"_s
             << u"StuffKardex.DocDate >= ?"_s;
    return u"UPDATE StuffKardex SET %1 FROM %2 c WHERE %3"_s.arg(sets.join(u", "_s), table, keys.join(u" AND "_s));
}

// The same update of a few rows in one statement on a server: the rows go
// as one JSON array of objects named after the kardex's columns, each value
// in the text the server reads a bound one from, and are typed by the
// kardex's own row type. One statement instead of one round trip a row,
// while the save holds its goods' stock rows.
QString updateFromRowsText()
{
    QStringList sets, keys;
    for (int c = kKeyColumns; c < kColumns.size(); ++c)
        sets << u"%1 = c.%1"_s.arg(kColumns.at(c));
    for (int c = 0; c < kKeyColumns; ++c)
        keys << u"StuffKardex.%1 = c.%1"_s.arg(kColumns.at(c));
    return u"UPDATE StuffKardex SET %1 FROM jsonb_populate_recordset(NULL::StuffKardex, CAST(? AS JSONB)) c "
           "WHERE %2"_s.arg(sets.join(u", "_s), keys.join(u" AND "_s));
}

QString updateText()
{
    QStringList sets;
    for (int c = kKeyColumns; c < kColumns.size(); ++c)
        sets << kColumns.at(c) + u" = ?"_s;
    return u"UPDATE StuffKardex SET %1 WHERE %2"_s.arg(sets.join(u", "_s), QString::fromUtf8(kWalkKey));
}

// Each adds its values to the list or to a bulk write's row, so that a row
// of the kardex is built in one place: a full re-post builds a million of
// them, given typed to the bulk write with no QVariant each.
template <typename Out>
void addKey(Out &out, int years, const StockMovement &m)
{
    out << years << m.goods << m.docDate << m.idMain << int(m.source) << m.workRowId;
}

// The running figures of a row, in column order from kFirstFigure.
template <typename Out>
void addRunningFigures(Out &out, const StuffKardexTable::Row &r)
{
    out << r.inValue << r.outValue << r.after.position.quantity << r.after.quantity02 << r.after.position.value
        << r.average;
}

// The figures of a row after its key, in column order.
template <typename Out>
void addFigures(Out &out, const StuffKardexTable::Row &r)
{
    const StockMovement &m = r.movement;
    out << m.kind << m.store << int(m.cost) << (m.isReceipt() ? m.quantity : 0) << (m.isReceipt() ? 0 : m.quantity)
        << m.quantity02 << m.ownFee;
    addRunningFigures(out, r);
    out << m.pairedRow << r.sameKeyNo;
}

// The whole row, key then figures, as one row of the bulk write.
void addRow(BulkInsert &out, int years, const StuffKardexTable::Row &r)
{
    addKey(out, years, r.movement);
    addFigures(out, r);
    out.endRow();
}

QVariantList keyOf(int years, const StockMovement &m)
{
    QVariantList out;
    addKey(out, years, m);
    return out;
}

// The figures of a row, then its key: the values of updateText().
QVariantList updateValues(int years, const StuffKardexTable::Row &r)
{
    QVariantList out;
    out.reserve(kColumns.size());
    addFigures(out, r);
    addKey(out, years, r.movement);
    return out;
}

// A JSON text of its own: the quotes and backslashes escaped, and every
// character below a space.
void appendJsonText(QByteArray &out, const QByteArray &text)
{
    out += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            out += "\\u00";
            out += QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0');
        } else {
            out += c;
        }
    }
    out += '"';
}

// The rows of updateFromRowsText(): key then figures, named by column.
QByteArray rowsAsJson(int years, const QList<StuffKardexTable::Row> &rows)
{
    QByteArray out = "[";
    for (const StuffKardexTable::Row &r : rows) {
        QVariantList values;
        values.reserve(kColumns.size());
        addKey(values, years, r.movement);
        addFigures(values, r);
        out += out.size() > 1 ? ",{" : "{";
        for (qsizetype c = 0; c < values.size(); ++c) {
            if (c > 0)
                out += ',';
            appendJsonText(out, kColumns.at(c).toLower().toUtf8());
            out += ':';
            appendJsonText(out, PostgresStatement::textOf(values.at(c)));
        }
        out += '}';
    }
    out += ']';
    return out;
}

// The running figures set on the row at an SQLite rowid.
QString updateFiguresText()
{
    QStringList sets;
    for (int c = kFirstFigure; c < kFirstFigure + kFigureColumns; ++c)
        sets << kColumns.at(c) + u" = ?"_s;
    return u"UPDATE StuffKardex SET %1 WHERE rowid = ?"_s.arg(sets.join(u", "_s));
}

// Walking order, the rows of one key by their number.
bool walkedBefore(const StuffKardexTable::Row &a, const StuffKardexTable::Row &b)
{
    if (a.movement < b.movement)
        return true;
    return !(b.movement < a.movement) && a.sameKeyNo < b.sameKeyNo;
}

using Start = StuffKardexTable::Start;

// The starts in reads of kStartsPerRead items.
QList<QList<std::pair<qint64, Start>>> chunksOf(const StuffKardexTable::Starts &starts)
{
    QList<QList<std::pair<qint64, Start>>> out;
    for (auto it = starts.cbegin(); it != starts.cend(); ++it) {
        if (out.isEmpty() || out.last().size() == kStartsPerRead)
            out.append(QList<std::pair<qint64, Start>>());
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

// The starts as a table w(g, d, m) of positional values (goods, date,
// first header id), for a WITH clause; their values are added to the list.
QString startsTable(const QList<std::pair<qint64, Start>> &starts, QVariantList &values)
{
    for (const auto &[goods, start] : starts)
        values << goods << nonNullText(start.date) << start.fromIdMain;
    return u"WITH w(g, d, m) AS (VALUES %1) "_s.arg(
        QStringList(starts.size(), u"(CAST(? AS BIGINT), CAST(? AS VARCHAR(16)), CAST(? AS BIGINT))"_s)
            .join(u", "_s));
}

// A save's few goods are read each by its own values, so that the server
// plans each item's read for its start: told of the start only through the
// starts table, it guesses that a third of the item's rows lie after it and
// reads a kardex of few goods whole, for a new sale that needs none of it.
constexpr int kStartsByValue = 16;

// One read of each item's rows from its start, by its values. A start
// within a date is one row value, which the walk index serves as a range
// from the start on: asked as the later dates or the start's date from its
// header id, the server reads every kardex row of the item and filters
// them, a cost that grows with the period's kardex under the stock lock.
QString startsByValue(const QList<std::pair<qint64, Start>> &starts, const QString &columns, int years,
                      QVariantList &values)
{
    QStringList reads;
    for (const auto &[goods, start] : starts) {
        values << years << goods << nonNullText(start.date);
        QString from = u"k.DocDate >= ?"_s;
        if (start.fromIdMain != Start::kWholeDate) {
            from = u"(k.DocDate, k.IdMain) >= (CAST(? AS VARCHAR(16)), CAST(? AS BIGINT))"_s;
            values << start.fromIdMain;
        }
        reads << u"SELECT %1 FROM StuffKardex k WHERE k.YearsID = ? AND k.Id_Stuff = CAST(? AS BIGINT) AND %2"_s.arg(
            columns, from);
    }
    return reads.join(u" UNION ALL "_s);
}

// A kardex row k walked before, or from, the start in w: date, then header
// id, compared as one row value, which the server's walk index serves as a
// range. SQLite ranges its index over the date alone for a row value and
// would read the whole day: there the rows from the start are asked for as
// the later dates or the start's date from its header id, two ranges.
const char *const kBeforeStart = "(k.DocDate, k.IdMain) < (w.d, w.m)";
const char *const kFromStart = "(k.DocDate, k.IdMain) >= (w.d, w.m)";
const char *const kFromStartInTwoRanges = "(k.DocDate > w.d OR (k.DocDate = w.d AND k.IdMain >= w.m))";

// The row the read stands on, its columns those of kColumns after the
// period, then with placed its SQLite rowid. A period has a few hundred
// dates: each is made once and shared.
StuffKardexTable::Row rowOf(const PreparedStatement &read, QHash<QByteArray, QString> &dates, bool placed)
{
    StuffKardexTable::Row r;
    StockMovement &m = r.movement;
    m.goods = read.integer(0);
    const QByteArrayView date = read.utf8(1);
    auto known = dates.constFind(QByteArray::fromRawData(date.data(), date.size()));
    if (known == dates.cend())
        known = dates.insert(date.toByteArray(), QString::fromUtf8(date));
    m.docDate = *known;
    m.idMain = read.integer(2);
    m.source = StockMovement::Source(read.integer(3));
    m.workRowId = read.integer(4);
    m.kind = int(read.integer(5));
    m.store = int(read.integer(6));
    m.cost = StockMovement::Cost(read.integer(7));
    m.quantity = m.isReceipt() ? read.integer(8) : read.integer(9);
    m.quantity02 = read.integer(10);
    m.ownFee = read.integer(11);
    r.inValue = read.integer(12);
    r.outValue = read.integer(13);
    r.after = {{read.integer(14), read.integer(16)}, read.integer(15)};
    r.average = read.real(17);
    m.pairedRow = read.integer(18);
    // What the paired source row left at when this row was last walked.
    if (m.cost == StockMovement::Cost::ReceiptAtGivenValue)
        m.givenValue = r.inValue;
    r.sameKeyNo = int(read.integer(19));
    if (placed)
        r.storedAt = read.integer(20);
    return r;
}

} // namespace

bool StuffKardexTable::Row::sameFacts(const Row &o) const
{
    const StockMovement &m = movement, &n = o.movement;
    return std::tie(m.kind, m.store, m.cost, m.quantity, m.quantity02, m.ownFee, m.pairedRow)
        == std::tie(n.kind, n.store, n.cost, n.quantity, n.quantity02, n.ownFee, n.pairedRow);
}

bool StuffKardexTable::Row::sameAs(const Row &o) const
{
    return sameFacts(o)
        && std::tie(inValue, outValue, after.position.quantity, after.position.value, after.quantity02, average)
               == std::tie(o.inValue, o.outValue, o.after.position.quantity, o.after.position.value,
                           o.after.quantity02, o.average);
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

// In id order on a server too, as lock() takes them: an update would lock
// the rows in the order they lie in the table, crosswise to a save that
// holds some of them.
void StuffKardexTable::lockAll()
{
    const QVariantMap params{{u"years"_s, m_years}};
    if (m_db.dialect().isPostgres())
        m_db.query(u"SELECT Id_Stuff FROM DetailStuff4Variable WHERE YearsID = :years ORDER BY Id_Stuff FOR UPDATE"_s,
                   params);
    else
        m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = NowStoreUnit01 WHERE YearsID = :years"_s, params);
}

QHash<qint64, StuffKardexTable::Standing> StuffKardexTable::before(const Starts &starts)
{
    QHash<qint64, Standing> out;
    const QString last = u"(SELECT k.%1 FROM StuffKardex k WHERE k.YearsID = ? AND k.Id_Stuff = w.g AND "_s
                         + QString::fromUtf8(kBeforeStart) + u" ORDER BY "_s
                         + QString::fromUtf8(KardexWalkOrder::kLatestFirst) + m_db.dialect().limit(1) + u")"_s;
    for (const auto &chunk : chunksOf(starts)) {
        QVariantList values;
        const QString with = startsTable(chunk, values);
        // The three reads of the last row, then the opening stock's join.
        values << m_years << m_years << m_years << m_years;
        PreparedStatement read(
            m_db, with
                      + u"SELECT w.g, s.FirstStoreUnit01, s.FirstStoreUnit02, s.FirstFeeUnit01, %1, %2, %3 FROM w "
                        "LEFT JOIN DetailStuff4Variable s ON s.Id_Stuff = w.g AND s.YearsID = ?"_s.arg(
                            last.arg(u"RemainQty"_s), last.arg(u"RemainRowFee"_s), last.arg(u"RemainQty02"_s)));
        read.run(values);
        while (read.next()) {
            const Standing standing = read.value(4).isNull()
                                          ? openingOf(read.value(1), read.value(2), read.value(3))
                                          : Standing{{read.integer(4), read.integer(5)}, read.integer(6)};
            out.insert(read.integer(0), standing);
        }
    }
    return out;
}

QHash<qint64, StuffKardexTable::Standing> StuffKardexTable::openings()
{
    QHash<qint64, Standing> out;
    PreparedStatement read(m_db, u"SELECT Id_Stuff, FirstStoreUnit01, FirstStoreUnit02, FirstFeeUnit01 FROM "
                                  "DetailStuff4Variable WHERE YearsID = ?"_s);
    read.run({m_years});
    while (read.next())
        out.insert(read.integer(0), openingOf(read.value(1), read.value(2), read.value(3)));
    return out;
}

StuffKardexTable::Standing StuffKardexTable::noOpening()
{
    return openingOf(QVariant(), QVariant(), QVariant());
}

// Read through a prepared statement with typed reads: a back-dated save
// reads every later row of its goods. Each item's rows are read through the
// walk index from its date: SQLite takes the items as its outer loop for the
// CROSS JOIN; PostgreSQL, left to plan a join, would hash the whole period's
// kardex for a few rows of each item, so the rows are read item by item
// (LATERAL, kept from being merged into a join by OFFSET 0).
QHash<qint64, QList<StuffKardexTable::Row>> StuffKardexTable::rowsFrom(const Starts &starts)
{
    QHash<qint64, QList<Row>> out;
    QHash<QByteArray, QString> dates;
    QStringList columns;
    for (int c = 1; c < kColumns.size(); ++c)
        columns << u"k."_s + kColumns.at(c);
    // SQLite tells where each row is kept, for updates of its figures.
    const bool placed = !m_db.dialect().isPostgres();
    if (placed)
        columns << u"k.rowid"_s;
    const QString ofItem = u"k.YearsID = ? AND k.Id_Stuff = w.g AND "_s
                           + QString::fromUtf8(m_db.dialect().isPostgres() ? kFromStart : kFromStartInTwoRanges);
    const QString from =
        m_db.dialect().isPostgres()
            ? u"FROM w CROSS JOIN LATERAL (SELECT * FROM StuffKardex k WHERE %1 OFFSET 0) k"_s.arg(ofItem)
            : u"FROM w CROSS JOIN StuffKardex k WHERE "_s + ofItem;
    for (const auto &chunk : chunksOf(starts)) {
        QVariantList values;
        QString sql;
        if (m_db.dialect().isPostgres() && chunk.size() <= kStartsByValue) {
            sql = startsByValue(chunk, columns.join(u", "_s), m_years, values);
        } else {
            sql = startsTable(chunk, values) + u"SELECT %1 %2"_s.arg(columns.join(u", "_s), from);
            values << m_years;
        }
        PreparedStatement read(m_db, sql);
        read.run(values);
        // The rows come goods by goods, each item's in walking order as
        // the walk index holds them.
        QList<Row> *rows = nullptr;
        qint64 rowsOf = 0;
        while (read.next()) {
            Row r = rowOf(read, dates, placed);
            // Taken again after each new item: adding one may move the others.
            if (!rows || r.movement.goods != rowsOf) {
                rows = &out[r.movement.goods];
                rowsOf = r.movement.goods;
            }
            rows->append(std::move(r));
        }
    }
    for (QList<Row> &rows : out)
        if (!std::is_sorted(rows.cbegin(), rows.cend(), walkedBefore))
            std::sort(rows.begin(), rows.end(), walkedBefore);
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

void StuffKardexTable::dropIndexes()
{
    for (const KardexIndex &index : kIndexes)
        if (!keptUp(index, m_db.dialect().isPostgres()))
            m_db.execDdl(u"DROP INDEX %1"_s.arg(QString::fromUtf8(index.name)));
}

// A server sorts a million rows for an index in memory when the build may
// take more than its usual share: given for this transaction alone, before
// the builds (each also shares it with the workers building beside it).
void StuffKardexTable::createIndexes()
{
    if (m_db.dialect().isPostgres()) {
        m_db.execDdl(u"SET LOCAL maintenance_work_mem = '%1MB'"_s.arg(kIndexBuildMemoryMB));
        m_db.execDdl(u"SET LOCAL max_parallel_maintenance_workers = %1"_s.arg(kIndexBuildWorkers));
    }
    for (const KardexIndex &index : kIndexes)
        if (!keptUp(index, m_db.dialect().isPostgres()))
            m_db.execDdl(u"CREATE INDEX %1 ON StuffKardex %2"_s.arg(QString::fromUtf8(index.name),
                                                                   QString::fromUtf8(index.definition)));
}

void StuffKardexTable::beginFirstPosting()
{
    m_postingCache = std::make_unique<WidePageCache>(m_db, kPostingCacheMB);
    dropIndexes();
    inserts().streamUntilFlush();
}

void StuffKardexTable::endFirstPosting()
{
    flush();
    createIndexes();
    m_postingCache.reset();
}

BulkInsert &StuffKardexTable::bulk(std::unique_ptr<BulkInsert> &slot, const QString &table)
{
    if (!slot)
        slot = std::make_unique<BulkInsert>(m_db, table, kColumns);
    return *slot;
}

// The rows the inserted ones take the place of are removed first.
BulkInsert &StuffKardexTable::inserts()
{
    if (!m_inserts)
        bulk(m_inserts, u"StuffKardex"_s).beforeWrite([this] { flushRemovals(); });
    return *m_inserts;
}

void StuffKardexTable::insert(const Row &r)
{
    addRow(inserts(), m_years, r);
}

// A row whose facts stay, read from an SQLite kardex, is found by its
// rowid: no seek through the walk index and no change table.
void StuffKardexTable::update(const Row &stored, const Row &walked)
{
    const bool factsChanged = !stored.sameFacts(walked);
    if (!factsChanged && stored.storedAt > 0) {
        m_figures.append({stored.storedAt, walked});
        return;
    }
    m_updates << walked;
    m_updatedFacts = m_updatedFacts || factsChanged;
}

void StuffKardexTable::remove(const StockMovement &m)
{
    prepared(m_remove, u"DELETE FROM StuffKardex WHERE "_s + QString::fromUtf8(kWalkKey)).run(keyOf(m_years, m));
}

bool StuffKardexTable::rewritesRather(qsizetype changedRows) const
{
    return m_db.dialect().isPostgres() && changedRows > kUpdatesOneByOne;
}

void StuffKardexTable::removeFrom(qint64 goods, const Start &from)
{
    m_removals[Start(nonNullText(from.date), from.fromIdMain)] << goods;
}

// A back-dated save rewrites a hundred goods items from one date: one
// statement removes their rows, not one statement an item.
void StuffKardexTable::flushRemovals()
{
    for (auto it = m_removals.cbegin(); it != m_removals.cend(); ++it) {
        for (qsizetype at = 0; at < it->size(); at += kGoodsPerRead) {
            const QList<qint64> part = it->mid(at, kGoodsPerRead);
            QVariantList values{m_years};
            for (qint64 g : part)
                values << g;
            values << it.key().date << it.key().fromIdMain;
            PreparedStatement(m_db, u"DELETE FROM StuffKardex WHERE YearsID = ? AND Id_Stuff IN (%1) AND "
                                    "(DocDate, IdMain) >= (?, CAST(? AS BIGINT))"_s.arg(
                                        QStringList(part.size(), u"?"_s).join(u", "_s)))
                .run(values);
        }
    }
    m_removals.clear();
}

void StuffKardexTable::flush()
{
    flushRemovals();
    if (m_inserts)
        m_inserts->flush();
    flushFigures();
    flushUpdates();
    flushNow();
}

// In the order the rows are kept, so that each seek lands near the one
// before.
void StuffKardexTable::flushFigures()
{
    if (m_figures.isEmpty())
        return;
    std::sort(m_figures.begin(), m_figures.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    if (!m_updateFigures)
        m_updateFigures = std::make_unique<SqliteStatement>(SqliteStatement::handleOf(m_db.handle()),
                                                            updateFiguresText());
    for (const auto &[rowid, row] : std::as_const(m_figures)) {
        SqliteBinder values(*m_updateFigures);
        addRunningFigures(values, row);
        values << rowid;
        m_updateFigures->finish();
    }
    m_figures.clear();
}

void StuffKardexTable::prepareChangeTable()
{
    if (m_changeTableReady)
        return;
    const QString table = QString::fromUtf8(kChangeTable);
    // Asked first: PostgreSQL tells of a table that exists already on the
    // program's error output.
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

// The period, the changed goods and the earliest changed date, bound with
// their values so that the server plans for them.
QVariantList StuffKardexTable::changedPart() const
{
    QList<qint64> goods;
    QString from;
    for (const Row &r : m_updates) {
        goods << r.movement.goods;
        if (from.isEmpty() || r.movement.docDate < from)
            from = r.movement.docDate;
    }
    std::sort(goods.begin(), goods.end());
    goods.erase(std::unique(goods.begin(), goods.end()), goods.end());
    QStringList ids;
    for (qint64 g : std::as_const(goods))
        ids << QString::number(g);
    return {m_years, u"{%1}"_s.arg(ids.join(u","_s)), nonNullText(from)};
}

// A few changed rows: on a server in one statement, on SQLite one by one.
void StuffKardexTable::updateFew()
{
    if (m_db.dialect().isPostgres()) {
        prepared(m_update, updateFromRowsText()).run({QString::fromUtf8(rowsAsJson(m_years, m_updates))});
        return;
    }
    for (const Row &r : std::as_const(m_updates))
        prepared(m_update, updateText()).run(updateValues(m_years, r));
}

// Few changes go straight to the kardex; many are written into the change
// table in bulk and applied by one update joined on the row key.
void StuffKardexTable::flushUpdates()
{
    if (m_updates.isEmpty())
        return;
    if (m_updates.size() <= (m_db.dialect().isPostgres() ? kRowsInOneUpdate : kUpdatesOneByOne)) {
        updateFew();
        m_updates.clear();
        m_updatedFacts = false;
        return;
    }
    prepareChangeTable();
    const QString table = QString::fromUtf8(kChangeTable);
    m_db.exec(u"DELETE FROM %1"_s.arg(table));
    BulkInsert &changes = bulk(m_changes, table);
    for (const Row &r : std::as_const(m_updates))
        addRow(changes, m_years, r);
    changes.flush();
    // PostgreSQL plans the join from the table's counted rows: unknown,
    // it may walk the whole kardex for a few thousand changes.
    const bool onServer = m_db.dialect().isPostgres();
    if (onServer) {
        m_db.execDdl(u"ANALYZE %1"_s.arg(table));
        PreparedStatement(m_db, updateFromChangesText(!m_updatedFacts, true)).run(changedPart());
    } else {
        m_db.exec(updateFromChangesText(!m_updatedFacts, false));
    }
    m_db.exec(u"DELETE FROM %1"_s.arg(table));
    m_updates.clear();
    m_updatedFacts = false;
}

void StuffKardexTable::setNow(qint64 goods, const Standing &standing, double average)
{
    m_now.insert(goods, {standing, average});
}

// The figures go many items to a statement; the items are distinct, as
// PostgreSQL asks of one upsert.
void StuffKardexTable::flushNow()
{
    const auto upsert = [](qsizetype rows) {
        return u"INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, NowStoreUnit01, NowStoreUnit02, AvgFee) "
               "VALUES %1 ON CONFLICT (Id_Stuff, YearsID) DO UPDATE SET "
               "NowStoreUnit01 = excluded.NowStoreUnit01, NowStoreUnit02 = excluded.NowStoreUnit02, "
               "AvgFee = excluded.AvgFee"_s.arg(QStringList(rows, u"(?, ?, ?, ?, ?)"_s).join(u", "_s));
    };
    QVariantList values;
    qsizetype rows = 0;
    for (auto it = m_now.cbegin(); it != m_now.cend(); ++it) {
        const Standing &standing = it->standing;
        values << it.key() << m_years << MovingAverageCost::quantityText(standing.position.quantity)
               << MovingAverageCost::quantityText(standing.quantity02) << it->average;
        if (++rows == kNowPerStatement) {
            prepared(m_fullNow, upsert(rows)).run(values);
            values.clear();
            rows = 0;
        }
    }
    if (rows > 0)
        PreparedStatement(m_db, upsert(rows)).run(values);
    m_now.clear();
}

void StuffKardexTable::resetUnmoved()
{
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = FirstStoreUnit01, "
              "NowStoreUnit02 = FirstStoreUnit02, AvgFee = CASE WHEN FirstStoreUnit01 > 0 THEN FirstFeeUnit01 "
              "ELSE 0 END WHERE YearsID = :years AND NOT EXISTS (SELECT 1 FROM StuffKardex k "
              "WHERE k.YearsID = DetailStuff4Variable.YearsID AND k.Id_Stuff = DetailStuff4Variable.Id_Stuff)"_s,
              {{u"years"_s, m_years}});
}
