/*
 * Builds the stock on hand list, one row per goods item. run() turns the request into a
 * StoreGoodsScope, fetches the goods with their kardex and opening figures in one query, and for
 * price bases other than 1 has KardexValueWalk work out the averages again. A second pass over the
 * goods then puts both together, row by row, in the order of columns(). The same scope feeds the
 * query and the walk, so both cover the same goods.
 */
#include "database/procedures/reports/StockOnHand.h"

#include "database/procedures/goods/GoodsStandingQuery.h"
#include "database/procedures/goods/KardexValueWalk.h"
#include "database/procedures/reports/StoreGoodsScope.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

#include <QHash>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kInvoicePrice = 1;

// The stock as it is counted: whole units (Val02) and what is left over in
// part units (Val01), both toward zero; all of it in part units when the
// goods item has no whole unit (ratio 0).
std::pair<double, double> countingForm(double stock01, double ratio)
{
    // The split is done on whole numbers, as a division of doubles could leave a stray fraction.
    // With 12 part units to the whole, a stock of 29 gives 2 wholes and 5 left over, and -29 gives
    // -2 and -5.
    const qint64 stock = MovingAverageCost::quantityOf(stock01);
    const qint64 perWhole = ratio > 0 ? MovingAverageCost::quantityOf(ratio) : 0;
    // Also catches a ratio so small that it converts to 0, which would otherwise be a division by
    // zero.
    if (perWhole <= 0)
        return {stock01, 0.0};
    const qint64 wholes = stock / perWhole;
    return {MovingAverageCost::quantityText(stock - wholes * perWhole), double(wholes)};
}

// The joined tables are optional: LEFT JOIN keeps goods without details, prices or figures for the
// period, and COALESCE fills the gaps with 0 or an empty text. The period is tested in the join
// and not in WHERE, where it would drop such goods. Since no blank follows %3, scope.from has to
// end with one.
QString goodsQuery(const StoreGoodsScope &scope)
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
           "WHERE %4 ORDER BY s.code, s.id"_s.arg(scope.isStore() ? u":scopeKey"_s : u"s.CodeAnbar4Stuff01"_s,
                                                   GoodsStandingQuery::standingColumns(), scope.from, scope.where);
}

} // namespace

// Sets both the names and the order of the result. run() works out five of them itself and looks
// up the rest by name, so a new column needs either a branch there or an alias in goodsQuery.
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
        u"LastFeeSale"_s,  u"LastFeeBuy"_s,       u"Val01"_s,            u"Val02"_s};
    return names;
}

DataSet StockOnHand::run(const Request &r)
{
    DataSet out(columns());
    // Returns the columns without rows and without asking the database.
    if (r.up <= 0)
        return out;
    const StoreGoodsScope scope = StoreGoodsScope::of(r.level, r.up, r.activeOnly);
    // A copy, because the list query needs three values more than the scope's own; the walk below
    // is given scope.values unchanged.
    QVariantMap values = scope.values;
    values.insert(u"years"_s, r.years);
    values.insert(u"date"_s, r.end);
    values.insert(u"idMain"_s, 0);
    DataSet goods = m_db.query(goodsQuery(scope), values);
    QHash<qint64, KardexValueWalk::Figures> walked;
    // Under basis 1 the hash stays empty, and each item keeps the average of its kardex.
    if (r.typeFee != kInvoicePrice) {
        QList<qint64> ids;
        for (goods.First(); !goods.Eof(); goods.Next())
            ids << goods.value(u"ID"_s).toLongLong();
        walked = KardexValueWalk(m_db, r.years, scope.idsSql(), scope.values).run(ids, QString(), r.end, r.typeFee);
    }
    // The pass that collected the ids left the set at its end, so First() has to rewind it.
    for (goods.First(); !goods.Eof(); goods.Next()) {
        const GoodsStandingQuery::Standing at = GoodsStandingQuery::standingOf(
            goods.value(u"KRemainQty"_s), goods.value(u"KRemainQty02"_s), goods.value(u"KAvgFee"_s),
            goods.value(u"FirstStoreUnit01"_s).toDouble(), goods.value(u"FirstStoreUnit02"_s).toDouble(),
            goods.value(u"FirstFeeUnit01"_s).toLongLong());
        const auto it = walked.constFind(goods.value(u"ID"_s).toLongLong());
        // The walk replaces only the average; the quantities come from the standing under each
        // basis. An item the walk returned nothing for falls back to the standing's average too.
        const double average = it == walked.cend() ? at.averageFee : it->average;
        const bool wholeUnit = goods.value(u"id_stuffunit_02"_s).toLongLong() > 0;
        // A ratio counts only when the item has a second unit. Without one, a stock of 29 stays 29
        // in Val01 with 0 in Val02, even if RespectUnit is 12.
        const std::pair<double, double> counted =
            countingForm(at.unit01, wholeUnit ? goods.value(u"RespectUnit"_s).toDouble() : 0.0);
        QVariantList row;
        row.reserve(columns().size());
        // Going through columns() keeps each value under its own heading when the list is
        // reordered.
        for (const QString &name : columns()) {
            if (name == u"AvgFee_Float")
                row << average;
            else if (name == u"ValuesUnit01_InDate")
                row << at.unit01;
            else if (name == u"ValuesUnit02_InDate")
                row << at.unit02;
            else if (name == u"Val01")
                row << counted.first;
            else if (name == u"Val02")
                row << counted.second;
            else
                row << goods.value(name);
        }
        out.appendRow(row);
    }
    return out;
}
