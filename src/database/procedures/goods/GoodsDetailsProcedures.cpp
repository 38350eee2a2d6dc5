/*
 * Reads and writes the DetailStuff particulars of goods items. The reader starts from MainStuff
 * and joins particulars and unit names to it, so an item is listed before it has a DetailStuff
 * row; the writer then makes or updates that row by the item's id. The writer and the registration
 * loop over the same two name lists, which keeps the parameters declared and the values bound in
 * step.
 */
#include "database/procedures/goods/GoodsDetailsProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/GoodsStoreScope.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Each name serves as a column, as a bound value and, with @ in front, as a parameter. Names in
// this list are read as real numbers, so a text column belongs in kTexts.
const QStringList kFigures{u"RespectUnit"_s, u"MinStoreUnit01"_s, u"MaxStoreUnit01"_s, u"ProfitCent"_s,
                           u"SellerCent"_s,  u"TaxCent"_s,        u"DiscountCent"_s};
const QStringList kTexts{u"DescStuff"_s, u"NtswStuffID"_s, u"TaxStuffID"_s, u"IranCodeStuffID"_s};

// The goods of a group (@Id_StuffUp_In above 0) or of a store (its key in
// @Id_Store_In), one row each with its particulars; an item without
// particulars yet shows the defaults. Neither filter: every goods item.
DataSet acConfigDetailStuff(ProcedureContext &c)
{
    const qint64 group = c.int64(u"@Id_StuffUp_In"_s);
    const qint64 store = c.int64(u"@Id_Store_In"_s);
    QString where = u"s.SubStuff = 1"_s;
    // A group wins over a store when both are given. It matches the nodes directly under it
    // whatever their SubStuff, while the other two filters keep to SubStuff 1.
    if (group > 0)
        where = u"s.ID_Up = :group"_s;
    else if (store > 0)
        where = u"s.SubStuff = 1 AND "_s + GoodsStoreScope::condition(u"s"_s);
    QVariantMap values{{u"group"_s, group}};
    GoodsStoreScope::bind(values, store);
    // The left joins keep items whose particulars or units are missing; RespectUnit then falls
    // back to 1, a neutral ratio, and the other figures to 0.
    return c.db().query(
        u"SELECT s.id AS id, s.id AS ID_Stuff, s.shakhes AS Shakhes, s.name AS StuffName, "
          "COALESCE(n2.name, '') AS Name_stuffunit_02, COALESCE(n1.name, '') AS Name_stuffunit_01, "
          "COALESCE(d.id_stuffunit_01, 0) AS id_stuffunit_01, COALESCE(d.id_stuffunit_02, 0) AS id_stuffunit_02, "
          "COALESCE(d.RespectUnit, 1.0) AS RespectUnit, COALESCE(d.MinStoreUnit01, 0.0) AS MinStoreUnit01, "
          "COALESCE(d.MaxStoreUnit01, 0.0) AS MaxStoreUnit01, COALESCE(d.ProfitCent, 0.0) AS profitCent, "
          "COALESCE(d.SellerCent, 0.0) AS SellerCent, COALESCE(d.TaxCent, 0.0) AS TaxCent, "
          "COALESCE(d.DiscountCent, 0.0) AS DiscountCent, COALESCE(d.DescStuff, '') AS DescStuff, "
          "COALESCE(d.Num4Tozin, 0) AS Num4Tozin, COALESCE(d.NtswStuffID, '') AS NtswStuffID, "
          "COALESCE(d.TaxStuffID, '') AS TaxStuffID, COALESCE(d.IranCodeStuffID, '') AS IranCodeStuffID "
          "FROM MainStuff s "
          "LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
          "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 "
          "LEFT JOIN StuffUnit n2 ON n2.id = d.id_stuffunit_02 "
          "WHERE "_s + where + u" ORDER BY s.shakhes, s.id"_s,
        values);
}

// One item's particulars as the grid edits them; the rest of its
// particulars (barcodes, dates) stay as they are.
DataSet writeDetailStuff(ProcedureContext &c)
{
    const qint64 goods = c.int64(u"@ID_Stuff"_s);
    if (goods <= 0)
        throw DbError(u"A goods details row names no goods item"_s);
    Database &db = c.db();
    QVariantMap values{{u"Id_Stuff"_s, goods},
                       {u"id_stuffunit_01"_s, c.int64(u"@id_stuffunit_01"_s)},
                       {u"id_stuffunit_02"_s, c.int64(u"@id_stuffunit_02"_s)},
                       {u"Num4Tozin"_s, c.int64(u"@Num4Tozin"_s)}};
    for (const QString &f : kFigures)
        values.insert(f, c.real(u"@"_s + f));
    for (const QString &t : kTexts)
        values.insert(t, nonNullText(c.text(u"@"_s + t)));
    // The map's keys become the column list and Id_Stuff the conflict key, so a column that must
    // keep its stored value has to stay out of the map.
    db.exec(db.dialect().upsert(u"DetailStuff"_s, values.keys(), {u"Id_Stuff"_s}), values);
    return DataSet::expr1(1);
}

} // namespace

void registerGoodsDetailsProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigDetailStuff"_s, {u"@Id_StuffUp_In"_s, u"@Id_Store_In"_s}, acConfigDetailStuff);
    QStringList params{u"@ID_Stuff"_s, u"@id_stuffunit_01"_s, u"@id_stuffunit_02"_s, u"@Num4Tozin"_s};
    // A name added to either list is declared here and written by the writer; the reader's SELECT
    // spells its columns out and needs the same addition by hand.
    for (const QString &f : kFigures + kTexts)
        params << u"@"_s + f;
    registry.add(u"AC_ConfigDetailStuff_Update"_s, params, writeDetailStuff);
}
