#include "database/procedures/goods/StockMovementSource.h"

#include "database/procedures/NonNullText.h"

#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

// Columns of every part of the union, in this order.
enum Column { Goods, DocDate, IdMain, SourceKind, WorkRowid, Kind, Store, Quantity01, Quantity02, Fee, SellerCent,
              ColumnCount };

const char *const kStockKinds =
    "(h.ID_Input IN (6, 7, 15, 16, 601701, 601702, 602701, 607706) OR h.ID_Input BETWEEN 601720 AND 601729 "
    "OR h.ID_Input BETWEEN 602720 AND 602729)";

} // namespace

// Each filter is SQL text of this class, with the parameters :years and
// the filter's own.
QString StockMovementSource::unionOf(const QString &goodsFilter, const QString &productionFilter,
                                     const QString &componentFilter) const
{
    return u"SELECT r.Id_Stuff, h.DocDate, h.id, 1, r.id, h.ID_Input, r.IDStore, r.ValueUnit01, r.ValueUnit02, "
           "r.Fee, r.SellerCent FROM RowWorkOnStuff r JOIN MainWorkOnStuff h ON h.id = r.Id_Main "
           "WHERE h.YearsID = :years AND %1 AND %2 "
           "UNION ALL SELECT r.Id_Stuff, h.DocDate, h.id, 2, r.id, h.ID_Input, r.IDStore, r.ValueUnit01, 0, r.Fee, 0 "
           "FROM RowMadeStuff r JOIN MainMadeStuff h ON h.id = r.Id_Main "
           "WHERE h.YearsID = :years AND h.ID_Input IN (67002, 67022) AND %3 "
           "UNION ALL SELECT s.Id_Stuff, h.DocDate, h.id, 3, s.Id_RowMadeStuff, h.ID_Input, 0, s.ValueUnit01, 0, "
           "s.Fee, 0 FROM RowSubMadeStuff s JOIN MainMadeStuff h ON h.id = s.ID_MainMadeStuff "
           "WHERE h.YearsID = :years AND h.ID_Input IN (67002, 67022) AND %4"_s.arg(QString::fromUtf8(kStockKinds),
                                                                                   goodsFilter, productionFilter,
                                                                                   componentFilter);
}

StockMovement StockMovementSource::movementOf(const QVariantList &row)
{
    return StockMovement::fromRow(row.at(Goods).toLongLong(), row.at(DocDate).toString(), row.at(IdMain).toLongLong(),
                                  StockMovement::Source(row.at(SourceKind).toInt()), row.at(WorkRowid).toLongLong(),
                                  row.at(Kind).toInt(), row.at(Store).toInt(), row.at(Quantity01).toDouble(),
                                  row.at(Quantity02).toDouble(), row.at(Fee), row.at(SellerCent).toDouble());
}

QList<StockMovement> StockMovementSource::ofGoods(qint64 goods, const QString &fromDate)
{
    const DataSet rows = m_db.query(unionOf(u"r.Id_Stuff = :goods AND h.DocDate >= :from"_s,
                                            u"r.Id_Stuff = :goods AND h.DocDate >= :from"_s,
                                            u"s.Id_Stuff = :goods AND h.DocDate >= :from"_s),
                                    {{u"years"_s, m_years}, {u"goods"_s, goods}, {u"from"_s, nonNullText(fromDate)}});
    QList<StockMovement> out;
    for (const QVariantList &row : rows.allRows())
        out << movementOf(row);
    std::sort(out.begin(), out.end());
    return out;
}

QList<StockMovement> StockMovementSource::ofDocument(qint64 idMain, bool production)
{
    const QString none = u"1 = 0"_s;
    const DataSet rows = m_db.query(production ? unionOf(none, u"h.id = :doc"_s, u"h.id = :doc"_s)
                                               : unionOf(u"h.id = :doc"_s, none, none),
                                    {{u"years"_s, m_years}, {u"doc"_s, idMain}});
    QList<StockMovement> out;
    for (const QVariantList &row : rows.allRows())
        out << movementOf(row);
    return out;
}

void StockMovementSource::each(const QString &fromDate, const std::function<void(const StockMovement &)> &take)
{
    // Positional values: the statement runs once over the whole period.
    QString sql = unionOf(u"h.DocDate >= :from"_s, u"h.DocDate >= :from"_s, u"h.DocDate >= :from"_s)
                  + u" ORDER BY 1, 2, 3, 4, 5"_s;
    sql.replace(u":years"_s, u"?"_s).replace(u":from"_s, u"?"_s);
    PreparedStatement all(m_db, sql);
    const QString from = nonNullText(fromDate);
    all.run({m_years, from, m_years, from, m_years, from});
    QVariantList row;
    row.resize(ColumnCount);
    while (all.next()) {
        for (int c = 0; c < ColumnCount; ++c)
            row[c] = all.value(c);
        take(movementOf(row));
    }
}
