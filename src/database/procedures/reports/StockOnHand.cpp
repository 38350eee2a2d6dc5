#include "database/procedures/reports/StockOnHand.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/GoodsStandingQuery.h"
#include "database/procedures/goods/GoodsStoreScope.h"
#include "database/procedures/goods/KardexCostBasis.h"
#include "database/procedures/goods/KardexWalkOrder.h"
#include "database/procedures/goods/StuffKardexTable.h"
#include "database/vocabulary/GoodsTreeCodes.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/Database.h"
#include "platform/data/PreparedStatement.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

constexpr int kInvoicePrice = 1;
constexpr int kActive = 1;

// The goods the request names: FROM and WHERE over MainStuff s.
struct Scope
{
    QString from;
    QString where;
    QVariantMap values;
};

Scope scopeOf(const StockOnHand::Request &r)
{
    const bool store = r.level == 0;
    Scope s;
    s.from = u"MainStuff s "_s + (store ? QString() : GoodsStandingQuery::ancestorJoins());
    s.where = u"s.SubStuff = 1 AND s.id < :storeBase AND (:active = 0 OR s.VisableRow = :active) AND "_s
              + (store ? GoodsStoreScope::condition(u"s"_s) : GoodsStandingQuery::underGroup());
    s.values = {{u"years"_s, r.years}, {u"storeBase"_s, GoodsTreeCodes::kStoreBase},
                {u"active"_s, r.activeOnly ? kActive : 0}};
    if (store)
        GoodsStoreScope::bind(s.values, r.up);
    else
        s.values.insert(u"up"_s, r.up);
    return s;
}

QString goodsQuery(const Scope &scope, bool store)
{
    return u"SELECT s.id AS ID, s.id AS IdNew, s.ID_Up AS IDUp_New, s.shakhes, s.ID_Up, s.code, s.Lv_Stuff, "
           "s.name, s.SubStuff, s.VisableRow, s.ID_StuffService, "
           "COALESCE(d.id_stuffunit_01, 0) AS id_stuffunit_01, COALESCE(d.id_stuffunit_02, 0) AS id_stuffunit_02, "
           "COALESCE(n1.name, '') AS NmUnit01, COALESCE(n2.name, '') AS NmUnit02, "
           "COALESCE(d.RespectUnit, 0) AS RespectUnit, COALESCE(v.FirstFeeUnit01, 0) AS FirstFeeUnit01, "
           "COALESCE(v.FirstStoreUnit01, 0) AS FirstStoreUnit01, COALESCE(v.FirstStoreUnit02, 0) AS FirstStoreUnit02, "
           "COALESCE(d.MaxStoreUnit01, 0) AS MaxStoreUnit01, COALESCE(d.MinStoreUnit01, 0) AS MinStoreUnit01, "
           "COALESCE(v.NowStoreUnit01, 0) AS NowStoreUnit01, COALESCE(v.NowStoreUnit02, 0) AS NowStoreUnit02, "
           "COALESCE(d.Barcode, '') AS Barcode, COALESCE(d.DescStuff, '') AS DescStuff, "
           "COALESCE(d.DiscountCent, 0) AS DiscountCent, COALESCE(d.TaxCent, 0) AS TaxCent, "
           "COALESCE(d.TollCent, 0) AS TollCent, COALESCE(d.ProfitCent, 0) AS ProfitCent, "
           "COALESCE(d.SellerCent, 0) AS SellerCent, COALESCE(d.ExpDate, '') AS ExpDate, "
           "COALESCE(d.CreateDate, '') AS CreateDate, %1 AS IDStore, COALESCE(st.name, '') AS StoreName, "
           "COALESCE(f1.Fee, 0) AS FeeLv01, COALESCE(f2.Fee, 0) AS FeeLv02, "
           "COALESCE(v.LastFeeSale, 0) AS LastFeeSale, COALESCE(v.LastFeeBuy, 0) AS LastFeeBuy, %2 "
           "FROM %3"
           "LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
           "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
           "LEFT JOIN StuffUnit n2 ON n2.id = d.id_stuffunit_02 "
           "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = s.id AND v.YearsID = :years "
           "LEFT JOIN Fee4Stuff f1 ON f1.Id_Stuff = s.id AND f1.LvFee = 1 "
           "LEFT JOIN Fee4Stuff f2 ON f2.Id_Stuff = s.id AND f2.LvFee = 2 "
           "LEFT JOIN Store st ON st.KeyNum = %1 "
           "WHERE %4 ORDER BY s.code, s.id"_s.arg(store ? u":scopeKey"_s : u"s.CodeAnbar4Stuff01"_s,
                                                   GoodsStandingQuery::standingColumns(), scope.from, scope.where);
}

// The quantity a kardex row moves by its rule, as the kardex's running
// values take it: a receipt at a given value brings in its net quantity.
qint64 quantityOf(Rule rule, const PreparedStatement &row)
{
    using namespace KardexCostBasis;
    if (rule == Rule::ReceiptAtGivenValue)
        return row.integer(RInQty) - row.integer(ROutQty);
    return MovingAverageCost::isReceipt(rule) ? row.integer(RInQty) : row.integer(ROutQty);
}

// The average cost of each goods item at the end date under price basis
// typeFee, walked from its opening stock over its kardex rows.
QHash<qint64, double> averagesUnder(Database &db, const Scope &scope, const QList<qint64> &goods,
                                    const QString &end, int typeFee, int years)
{
    StuffKardexTable::Starts starts;
    for (qint64 id : goods)
        starts.insert(id, StuffKardexTable::Start(QString()));
    const QHash<qint64, StuffKardexTable::Standing> openings = StuffKardexTable(db, years).before(starts);
    const QString sql = KardexCostBasis::selectText(u"StuffKardex k"_s,
                                                    u"k.Id_Stuff IN (SELECT s.id FROM "_s + scope.from
                                                        + u"WHERE "_s + scope.where + u")"_s,
                                                    typeFee)
                        + u" ORDER BY k.Id_Stuff, "_s + QString::fromUtf8(KardexWalkOrder::kForward);
    QVariantMap params = scope.values;
    params.insert(u"d1"_s, u""_s);
    params.insert(u"d2"_s, end);
    QVariantList values;
    PreparedStatement read(db, PreparedStatement::positional(sql, params, values));
    read.run(values);
    QHash<qint64, MovingAverageCost> walks;
    while (read.next()) {
        const qint64 id = read.integer(KardexCostBasis::RGoods);
        auto walk = walks.find(id);
        if (walk == walks.end())
            walk = walks.insert(id, MovingAverageCost(openings.value(id).position));
        const KardexCostBasis::Costed cost = KardexCostBasis::costed(read, typeFee);
        walk->apply(cost.rule, quantityOf(cost.rule, read), cost.ownFee, cost.inValue,
                    MovingAverageCost::valueRounding(int(read.integer(KardexCostBasis::RKind))));
    }
    QHash<qint64, double> out;
    for (auto it = walks.cbegin(); it != walks.cend(); ++it)
        out.insert(it.key(), it.value().average());
    return out;
}

} // namespace

StockOnHand::Request StockOnHand::Request::fromContext(const ProcedureContext &c)
{
    Request r;
    r.level = c.integer(u"@LvStuff"_s);
    r.up = c.int64(u"@IdUpStuff"_s);
    r.end = nonNullText(c.text(u"@EndDate"_s).trimmed());
    r.typeFee = qBound(1, c.integer(u"@ID4_TypeFee"_s), 5);
    r.activeOnly = c.integer(u"@VisableRow_In"_s) != 0;
    r.years = c.integer(u"@YearsID_In"_s);
    return r;
}

const QStringList &StockOnHand::columns()
{
    static const QStringList names{
        u"ID"_s,           u"IdNew"_s,           u"IDUp_New"_s,         u"shakhes"_s,          u"ID_Up"_s,
        u"code"_s,         u"Lv_Stuff"_s,        u"name"_s,             u"SubStuff"_s,         u"VisableRow"_s,
        u"ID_StuffService"_s, u"AvgFee_Float"_s, u"id_stuffunit_01"_s,  u"id_stuffunit_02"_s,  u"NmUnit01"_s,
        u"NmUnit02"_s,     u"RespectUnit"_s,     u"FirstFeeUnit01"_s,   u"FirstStoreUnit01"_s, u"FirstStoreUnit02"_s,
        u"MaxStoreUnit01"_s, u"MinStoreUnit01"_s, u"NowStoreUnit01"_s,  u"NowStoreUnit02"_s,
        u"ValuesUnit01_InDate"_s, u"ValuesUnit02_InDate"_s, u"Barcode"_s, u"DescStuff"_s, u"DiscountCent"_s,
        u"TaxCent"_s,      u"TollCent"_s,        u"ProfitCent"_s,       u"SellerCent"_s,       u"ExpDate"_s,
        u"CreateDate"_s,   u"IDStore"_s,         u"StoreName"_s,        u"FeeLv01"_s,          u"FeeLv02"_s,
        u"LastFeeSale"_s,  u"LastFeeBuy"_s};
    return names;
}

DataSet StockOnHand::run(const Request &r)
{
    DataSet out(columns());
    if (r.up <= 0)
        return out;
    const bool store = r.level == 0;
    const Scope scope = scopeOf(r);
    QVariantMap values = scope.values;
    values.insert(u"date"_s, r.end);
    values.insert(u"idMain"_s, 0);
    DataSet goods = m_db.query(goodsQuery(scope, store), values);
    QHash<qint64, double> averages;
    if (r.typeFee != kInvoicePrice) {
        QList<qint64> ids;
        for (goods.First(); !goods.Eof(); goods.Next())
            ids << goods.value(u"ID"_s).toLongLong();
        averages = averagesUnder(m_db, scope, ids, r.end, r.typeFee, r.years);
    }
    for (goods.First(); !goods.Eof(); goods.Next()) {
        const GoodsStandingQuery::Standing at = GoodsStandingQuery::standingOf(
            goods.value(u"KRemainQty"_s), goods.value(u"KRemainQty02"_s), goods.value(u"KAvgFee"_s),
            goods.value(u"FirstStoreUnit01"_s).toDouble(), goods.value(u"FirstStoreUnit02"_s).toDouble(),
            goods.value(u"FirstFeeUnit01"_s).toLongLong());
        const qint64 id = goods.value(u"ID"_s).toLongLong();
        QVariantList row;
        row.reserve(columns().size());
        for (const QString &name : columns()) {
            if (name == u"AvgFee_Float")
                row << (r.typeFee == kInvoicePrice ? at.averageFee : averages.value(id, at.averageFee));
            else if (name == u"ValuesUnit01_InDate")
                row << at.unit01;
            else if (name == u"ValuesUnit02_InDate")
                row << at.unit02;
            else
                row << goods.value(name);
        }
        out.appendRow(row);
    }
    return out;
}
