#include "database/procedures/goods/StuffKardexTable.h"

#include "database/procedures/NonNullText.h"

#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList kColumns{u"YearsID"_s,   u"Id_Stuff"_s,    u"DocDate"_s,      u"IdMain"_s,    u"SourceKind"_s,
                           u"WorkRowid"_s, u"ID_Input"_s,    u"IDStore"_s,      u"CostRule"_s,  u"InpQty"_s,
                           u"OutQty"_s,    u"Qty02"_s,       u"OwnFee"_s,       u"InpRowFee"_s, u"OutRowFee"_s,
                           u"RemainQty"_s, u"RemainQty02"_s, u"RemainRowFee"_s, u"AvgFee"_s};

// Rows a bulk insert carries: well inside both engines' limits on bound
// values.
constexpr int kBatchRows = 250;

QString insertOf(int rows)
{
    QStringList marks(kColumns.size(), u"?"_s);
    const QString one = u"("_s + marks.join(u", "_s) + u")"_s;
    QStringList values(rows, one);
    return u"INSERT INTO StuffKardex (%1) VALUES %2"_s.arg(kColumns.join(u", "_s), values.join(u", "_s));
}

} // namespace

StuffKardexTable::StuffKardexTable(Database &db, int years) : m_db(db), m_years(years) {}

StuffKardexTable::~StuffKardexTable() = default;

void StuffKardexTable::lock(qint64 goods)
{
    const QVariantMap key{{u"goods"_s, goods}, {u"years"_s, m_years}};
    m_db.exec(m_db.dialect().upsert(u"DetailStuff4Variable"_s, {u"Id_Stuff"_s, u"YearsID"_s},
                                    {u"Id_Stuff"_s, u"YearsID"_s}),
              {{u"Id_Stuff"_s, goods}, {u"YearsID"_s, m_years}});
    // An update takes the row lock on PostgreSQL and the writer lock on
    // SQLite.
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = NowStoreUnit01 "
              "WHERE Id_Stuff = :goods AND YearsID = :years"_s,
              key);
}

void StuffKardexTable::lockAll()
{
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = NowStoreUnit01 WHERE YearsID = :years"_s,
              {{u"years"_s, m_years}});
}

StuffKardexTable::Standing StuffKardexTable::opening(qint64 goods)
{
    const DataSet row = m_db.query(u"SELECT FirstStoreUnit01, FirstStoreUnit02, FirstFeeUnit01 "
                                   "FROM DetailStuff4Variable WHERE Id_Stuff = :goods AND YearsID = :years"_s,
                                   {{u"goods"_s, goods}, {u"years"_s, m_years}});
    if (row.IsEmpty())
        return {};
    MovingAverageCost walk;
    walk.receive(MovingAverageCost::quantityOf(row.value(u"FirstStoreUnit01"_s).toDouble()),
                 row.value(u"FirstFeeUnit01"_s).toLongLong());
    return {walk.position(), MovingAverageCost::quantityOf(row.value(u"FirstStoreUnit02"_s).toDouble())};
}

QHash<qint64, StuffKardexTable::Standing> StuffKardexTable::openings()
{
    const DataSet rows = m_db.query(u"SELECT Id_Stuff, FirstStoreUnit01, FirstStoreUnit02, FirstFeeUnit01 "
                                    "FROM DetailStuff4Variable WHERE YearsID = :years"_s,
                                    {{u"years"_s, m_years}});
    QHash<qint64, Standing> out;
    for (const QVariantList &row : rows.allRows()) {
        MovingAverageCost walk;
        walk.receive(MovingAverageCost::quantityOf(row.at(1).toDouble()), row.at(3).toLongLong());
        out.insert(row.at(0).toLongLong(), {walk.position(), MovingAverageCost::quantityOf(row.at(2).toDouble())});
    }
    return out;
}

StuffKardexTable::Standing StuffKardexTable::before(qint64 goods, const QString &date)
{
    const DataSet row = m_db.query(u"SELECT RemainQty, RemainRowFee, RemainQty02 FROM StuffKardex "
                                   "WHERE YearsID = :years AND Id_Stuff = :goods AND DocDate < :date "
                                   "ORDER BY DocDate DESC, IdMain DESC, SourceKind DESC, WorkRowid DESC"_s
                                       + m_db.dialect().limit(1),
                                   {{u"years"_s, m_years}, {u"goods"_s, goods}, {u"date"_s, nonNullText(date)}});
    if (row.IsEmpty())
        return opening(goods);
    return {{row.value(u"RemainQty"_s).toLongLong(), row.value(u"RemainRowFee"_s).toLongLong()},
            row.value(u"RemainQty02"_s).toLongLong()};
}

QList<StockMovement> StuffKardexTable::movementsFrom(qint64 goods, const QString &date)
{
    const DataSet rows = m_db.query(
        u"SELECT DocDate, IdMain, SourceKind, WorkRowid, ID_Input, IDStore, CostRule, InpQty, OutQty, Qty02, OwnFee "
        "FROM StuffKardex WHERE YearsID = :years AND Id_Stuff = :goods AND DocDate >= :date"_s,
        {{u"years"_s, m_years}, {u"goods"_s, goods}, {u"date"_s, nonNullText(date)}});
    QList<StockMovement> out;
    for (const QVariantList &row : rows.allRows()) {
        StockMovement m;
        m.goods = goods;
        m.docDate = row.at(0).toString();
        m.idMain = row.at(1).toLongLong();
        m.source = StockMovement::Source(row.at(2).toInt());
        m.workRowId = row.at(3).toLongLong();
        m.kind = row.at(4).toInt();
        m.store = row.at(5).toInt();
        m.cost = StockMovement::Cost(row.at(6).toInt());
        m.quantity = m.isReceipt() ? row.at(7).toLongLong() : row.at(8).toLongLong();
        m.quantity02 = row.at(9).toLongLong();
        m.ownFee = row.at(10).toLongLong();
        out << m;
    }
    return out;
}

QHash<qint64, QString> StuffKardexTable::goodsOfDocument(qint64 idMain, bool production)
{
    const DataSet rows = m_db.query(
        u"SELECT Id_Stuff, MIN(DocDate) FROM StuffKardex WHERE IdMain = :doc AND YearsID = :years AND "
        "SourceKind %1 GROUP BY Id_Stuff"_s.arg(production ? u"IN (2, 3)"_s : u"= 1"_s),
        {{u"doc"_s, idMain}, {u"years"_s, m_years}});
    QHash<qint64, QString> out;
    for (const QVariantList &row : rows.allRows())
        out.insert(row.at(0).toLongLong(), row.at(1).toString());
    return out;
}

bool StuffKardexTable::anyBefore(const QString &date)
{
    return !m_db.query(u"SELECT 1 FROM StuffKardex WHERE YearsID = :years AND DocDate < :date"_s
                           + m_db.dialect().limit(1),
                       {{u"years"_s, m_years}, {u"date"_s, nonNullText(date)}})
                .IsEmpty();
}

void StuffKardexTable::removeFrom(qint64 goods, const QString &date)
{
    m_db.exec(u"DELETE FROM StuffKardex WHERE YearsID = :years AND Id_Stuff = :goods AND DocDate >= :date"_s,
              {{u"years"_s, m_years}, {u"goods"_s, goods}, {u"date"_s, nonNullText(date)}});
}

void StuffKardexTable::removeAllFrom(const QString &date)
{
    m_db.exec(u"DELETE FROM StuffKardex WHERE YearsID = :years AND DocDate >= :date"_s,
              {{u"years"_s, m_years}, {u"date"_s, nonNullText(date)}});
}

void StuffKardexTable::append(const Row &r)
{
    const StockMovement &m = r.movement;
    m_pending << m_years << m.goods << m.docDate << m.idMain << int(m.source) << m.workRowId << m.kind << m.store
              << int(m.cost) << (m.isReceipt() ? m.quantity : 0) << (m.isReceipt() ? 0 : m.quantity) << m.quantity02
              << m.ownFee << r.inValue << r.outValue << r.after.position.quantity << r.after.quantity02
              << r.after.position.value << r.average;
    if (++m_pendingRows == kBatchRows)
        flush();
}

void StuffKardexTable::flush()
{
    if (m_pendingRows == 0)
        return;
    if (m_pendingRows == kBatchRows) {
        if (!m_fullBatch)
            m_fullBatch = std::make_unique<PreparedStatement>(m_db, insertOf(kBatchRows));
        m_fullBatch->run(m_pending);
    } else {
        PreparedStatement(m_db, insertOf(m_pendingRows)).run(m_pending);
    }
    m_pending.clear();
    m_pendingRows = 0;
}

void StuffKardexTable::setNow(qint64 goods, const Standing &standing, double average)
{
    m_db.exec(m_db.dialect().upsert(u"DetailStuff4Variable"_s,
                                    {u"Id_Stuff"_s, u"YearsID"_s, u"NowStoreUnit01"_s, u"NowStoreUnit02"_s,
                                     u"AvgFee"_s},
                                    {u"Id_Stuff"_s, u"YearsID"_s}),
              {{u"Id_Stuff"_s, goods},
               {u"YearsID"_s, m_years},
               {u"NowStoreUnit01"_s, MovingAverageCost::quantityText(standing.position.quantity)},
               {u"NowStoreUnit02"_s, MovingAverageCost::quantityText(standing.quantity02)},
               {u"AvgFee"_s, average}});
}

void StuffKardexTable::resetUnmoved()
{
    m_db.exec(u"UPDATE DetailStuff4Variable SET NowStoreUnit01 = FirstStoreUnit01, "
              "NowStoreUnit02 = FirstStoreUnit02, AvgFee = CASE WHEN FirstStoreUnit01 > 0 THEN FirstFeeUnit01 "
              "ELSE 0 END WHERE YearsID = :years AND NOT EXISTS (SELECT 1 FROM StuffKardex k "
              "WHERE k.YearsID = DetailStuff4Variable.YearsID AND k.Id_Stuff = DetailStuff4Variable.Id_Stuff)"_s,
              {{u"years"_s, m_years}});
}
