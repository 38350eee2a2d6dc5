/*
 * Lists the goods whose stock breaks a limit set for them. run picks the scope, reads each item's
 * limits, opening figures and kardex standing in one query, has GoodsStandingQuery work out the
 * stock from them, and keeps the rows that outside accepts. The test runs in code because the
 * stock is known only after that step.
 */
#include "database/procedures/reports/GoodsOutsideLimits.h"

#include "database/procedures/goods/GoodsStandingQuery.h"
#include "database/procedures/reports/StoreGoodsScope.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kGoods = 1;
// After every movement of a period.
const QString kWholePeriod = u"9999/99/99"_s;

} // namespace

// The names are built once and shared by later calls. The rows run appends must follow this order.
const QStringList &GoodsOutsideLimits::columns()
{
    static const QStringList names{u"id"_s,           u"shakhes"_s,        u"name"_s,
                                   u"code"_s,         u"NmUnit01"_s,       u"RemainUnit01"_s,
                                   u"MinStoreUnit01"_s, u"MaxStoreUnit01"_s, u"ID_StuffService"_s};
    return names;
}

// The comparisons are strict, so stock equal to a limit is within it: with limits 10 and 50, 10
// and 50 pass while 9.5 and 50.5 are listed. With the maximum at 0, no stock is too high.
bool GoodsOutsideLimits::outside(double stock01, double least, double most)
{
    return (least > 0 && stock01 < least) || (most > 0 && stock01 > most);
}

DataSet GoodsOutsideLimits::run(const Request &r)
{
    const StoreGoodsScope scope =
        r.up > 0 ? StoreGoodsScope::of(r.level, r.up, r.activeOnly) : StoreGoodsScope::everyItem(r.activeOnly);
    // A copy of the values the scope's own condition needs. Inserting a name already there would
    // replace its value, so the names added below must differ from the scope's.
    QVariantMap values = scope.values;
    values.insert(u"years"_s, r.years);
    values.insert(u"date"_s, r.end.isEmpty() ? kWholePeriod : r.end);
    values.insert(u"idMain"_s, 0);
    values.insert(u"goods"_s, kGoods);
    // The left joins keep goods that have no unit or no opening figures for the period, which then
    // count as 0. Goods with neither limit set are dropped here, before their stock is worked out.
    // No blank stands between %2 and the LEFT JOIN after it, so scope.from has to end with one.
    const DataSet goods = m_db.query(
        u"SELECT s.id, s.shakhes, s.name, s.code, COALESCE(n1.name, '') AS unit, "
        "COALESCE(d.MinStoreUnit01, 0) AS least, COALESCE(d.MaxStoreUnit01, 0) AS most, s.ID_StuffService, "
        "COALESCE(v.FirstStoreUnit01, 0) AS first01, COALESCE(v.FirstStoreUnit02, 0) AS first02, "
        "COALESCE(v.FirstFeeUnit01, 0) AS firstFee, %1 FROM %2"
        "LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
        "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
        "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = s.id AND v.YearsID = :years "
        "WHERE %3 AND s.ID_StuffService = :goods AND (COALESCE(d.MinStoreUnit01, 0) > 0 "
        "OR COALESCE(d.MaxStoreUnit01, 0) > 0) ORDER BY s.code, s.id"_s.arg(GoodsStandingQuery::standingColumns(),
                                                                           scope.from, scope.where),
        values);
    DataSet out(columns());
    for (const QVariantList &row : goods.allRows()) {
        // Positions in the SELECT above, in its order. The last three are the columns
        // standingColumns() fills in at %1, so a column added before them needs its entry at the
        // same place here.
        enum { Id, Shakhes, Name, Code, Unit, Least, Most, Service, First01, First02, FirstFee, K01, K02, KAvg };
        const double stock = GoodsStandingQuery::standingOf(row.at(K01), row.at(K02), row.at(KAvg),
                                                            row.at(First01).toDouble(), row.at(First02).toDouble(),
                                                            row.at(FirstFee).toLongLong())
                                 .unit01;
        const double least = row.at(Least).toDouble(), most = row.at(Most).toDouble();
        if (outside(stock, least, most))
            out.appendRow({row.at(Id), row.at(Shakhes), row.at(Name).toString(), row.at(Code),
                           row.at(Unit).toString(), stock, least, most, row.at(Service)});
    }
    return out;
}
