#include "database/procedures/goods/OpeningStockProcedures.h"

#include "database/procedures/goods/GoodsStoreScope.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/money/Decimal.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The goods of a group (@Id_StuffUp_In above 0) or of a store (its key in
// @Id_Store_In), one row each with its opening figures of the year, its
// units and the value of its opening stock, small-unit quantity times
// small-unit price rounded to the rial half to even. @WorkID_In is taken
// and not used. Neither filter above 0 answers the columns without rows.
DataSet acConfigFirstRemainValueStuff(ProcedureContext &c)
{
    const qint64 group = c.int64(u"@Id_StuffUp_In"_s);
    const qint64 store = c.int64(u"@Id_Store_In"_s);
    QString where = u"1 = 0"_s;
    if (group > 0)
        where = u"s.ID_Up = :group"_s;
    else if (store > 0)
        where = u"s.SubStuff = 1 AND "_s + GoodsStoreScope::condition(u"s"_s);
    QVariantMap values{{u"group"_s, group}, {u"years"_s, c.int64(u"@YearsID_In"_s)}};
    GoodsStoreScope::bind(values, store);
    DataSet rows = c.db().query(
        u"SELECT s.id AS id, s.id AS ID_Stuff, s.shakhes AS Shakhes, s.name AS StuffName, s.code AS Code, "
          "COALESCE(v.FirstStoreUnit02, 0.0) AS FirstStoreUnit02, COALESCE(n2.name, '') AS NameStuffunit_02, "
          "COALESCE(v.FirstStoreUnit01, 0.0) AS FirstStoreUnit01, COALESCE(n1.name, '') AS NameStuffunit_01, "
          "COALESCE(v.FirstFeeUnit01, 0) AS FirstFeeUnit01, 0 AS SumFeeRow, "
          "COALESCE(d.RespectUnit, 0.0) AS RespectUnit "
          "FROM MainStuff s "
          "LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
          "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
          "LEFT JOIN StuffUnit n2 ON n2.id = d.id_stuffunit_02 "
          "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = s.id AND v.YearsID = :years "
          "WHERE "_s + where + u" ORDER BY s.shakhes, s.id"_s,
        values);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const std::optional<Decimal> quantity = Decimal::fromDouble(rows.value(u"FirstStoreUnit01"_s).toDouble());
        const std::optional<qint64> value =
            quantity ? quantity->times(rows.value(u"FirstFeeUnit01"_s).toLongLong(), Rounding::Rule::HalfEven)
                     : std::nullopt;
        rows.setValue(u"SumFeeRow"_s, value ? *value : 0);
    }
    rows.First();
    return rows;
}

// One goods item's opening figures for the year, written whether or not the
// year has a row for it yet.
DataSet writeOpeningFigures(ProcedureContext &c)
{
    const qint64 goods = c.int64(u"@ID_Stuff"_s);
    if (goods <= 0)
        throw DbError(u"An opening stock row names no goods item"_s);
    Database &db = c.db();
    db.exec(db.dialect().upsert(u"DetailStuff4Variable"_s,
                                {u"Id_Stuff"_s, u"YearsID"_s, u"FirstStoreUnit01"_s, u"FirstStoreUnit02"_s,
                                 u"FirstFeeUnit01"_s},
                                {u"Id_Stuff"_s, u"YearsID"_s}),
            {{u"Id_Stuff"_s, goods},
             {u"YearsID"_s, c.int64(u"@YearsID_In"_s)},
             {u"FirstStoreUnit01"_s, c.real(u"@FirstStoreUnit01"_s)},
             {u"FirstStoreUnit02"_s, c.real(u"@FirstStoreUnit02"_s)},
             {u"FirstFeeUnit01"_s, c.int64(u"@FirstFeeUnit01"_s)}});
    return DataSet::expr1(1);
}

} // namespace

void registerOpeningStockProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigFirstRemainValueStuff"_s,
                 {u"@Id_StuffUp_In"_s, u"@Id_Store_In"_s, u"@YearsID_In"_s, u"@WorkID_In"_s},
                 acConfigFirstRemainValueStuff);
    registry.add(u"AC_ConfigFirstRemainValueStuff_Update"_s,
                 {u"@ID_Stuff"_s, u"@YearsID_In"_s, u"@FirstStoreUnit01"_s, u"@FirstStoreUnit02"_s,
                  u"@FirstFeeUnit01"_s},
                 writeOpeningFigures);
}
