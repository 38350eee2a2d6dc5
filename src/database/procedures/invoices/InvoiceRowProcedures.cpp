#include "InvoiceRowProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The goods rows of one invoice with the goods item's index, units, barcode,
// stock and prices of the fiscal period, the store and the booth spelled
// out. Rows keep the store key (Store.KeyNum) in IDStore. The price comes as
// a real number, so a price worked out from a typed row total may carry
// decimals in the form.
DataSet acConfigRowWorkStuff(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT r.id, r.Id_Main, r.IDStore, COALESCE(st.name, '') AS StoreName, r.IDStore AS StoreKeyNum, "
          "r.Id_Stuff, COALESCE(g.shakhes, 0) AS Shakhes, r.StuffDesc, "
          "r.Id_Unit01, r.Id_Unit01 AS id_stuffunit_01, r.Id_Unit02, r.Id_Unit02 AS id_stuffunit_02, "
          "COALESCE(u1.name, '') AS NameUnit01, COALESCE(u2.name, '') AS NameUnit02, "
          "COALESCE(d.RespectUnit, 1) AS RespectUnit, r.ValueUnit01, r.ValueUnit02, "
          "COALESCE(v.NowStoreUnit01, 0) AS NowStoreUnit01, COALESCE(v.NowStoreUnit02, 0) AS NowStoreUnit02, "
          "COALESCE(d.Barcode, '') AS Barcode, r.Serial, CAST(r.Fee AS DOUBLE PRECISION) AS Fee, r.FeeOut, "
          "COALESCE(f1.Fee, 0) AS Fee4Lv1, COALESCE(f2.Fee, 0) AS Fee4Lv2, COALESCE(f3.Fee, 0) AS Fee4Lv3, "
          "COALESCE(f4.Fee, 0) AS Fee4Lv4, COALESCE(v.AvgFee, 0) AS FeeAVG, "
          "COALESCE(v.LastFeeSale, 0) AS FeeLastSale, COALESCE(v.LastFeeBuy, 0) AS FeeLastBuy, "
          "r.Discount02, r.Discount01, r.DisCount03 AS Discount03, r.Tax02, r.Tax01, r.Toll01, r.Toll02, "
          "r.SellerCent, r.ProfitCent, "
          "0 AS FinalFeeRow, 0 AS FeeTrueRow, 0 AS FeeDisCount, 0 AS FeeTax, 0 AS FeeSallerCent, "
          "0 AS FinalFeeRow_OnlyWithDisCount, 0 AS FeeAVG2Value, "
          "CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_AVG_Cent, CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_AVG_Fee, "
          "CAST(0 AS DOUBLE PRECISION) AS ProfitLosses_LastBuy_Cent, 0 AS ProfitLosses_LastBuy_Fee, 0 AS FeeOutTrueRow, "
          "CASE WHEN r.ID_StuffService <> 0 THEN r.ID_StuffService ELSE COALESCE(g.ID_StuffService, 1) END "
          "AS ID4_StuffService, "
          "r.IDBooth, COALESCE(b.BoothName, '') AS BoothName, r.IDTag4SubGroup, r.IdRowUp4_SubRow, "
          "r.NameRowUp4_SubRow, r.RowDesc, '-' AS Minus4ValueUnit01, '+' AS Pluss4ValueUnit01 "
          "FROM RowWorkOnStuff r "
          "LEFT JOIN MainStuff g ON g.id = r.Id_Stuff "
          "LEFT JOIN DetailStuff d ON d.Id_Stuff = r.Id_Stuff "
          "LEFT JOIN DetailStuff4Variable v ON v.Id_Stuff = r.Id_Stuff AND v.YearsID = :years "
          "LEFT JOIN StuffUnit u1 ON u1.id = r.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = r.Id_Unit02 "
          "LEFT JOIN Fee4Stuff f1 ON f1.Id_Stuff = r.Id_Stuff AND f1.LvFee = 1 "
          "LEFT JOIN Fee4Stuff f2 ON f2.Id_Stuff = r.Id_Stuff AND f2.LvFee = 2 "
          "LEFT JOIN Fee4Stuff f3 ON f3.Id_Stuff = r.Id_Stuff AND f3.LvFee = 3 "
          "LEFT JOIN Fee4Stuff f4 ON f4.Id_Stuff = r.Id_Stuff AND f4.LvFee = 4 "
          "LEFT JOIN Store st ON st.KeyNum = r.IDStore LEFT JOIN MainBooth b ON b.id = r.IDBooth "
          "WHERE r.Id_Main = :main ORDER BY r.id"_s,
        {{u"main"_s, c.int64(u"@Id_Main"_s)}, {u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

DataSet acConfigRowSubWorkOnStuff(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT s.id, s.Id_Main, s.Id_Row, s.Id_Stuff, COALESCE(g.shakhes, 0) AS Shakhes, "
          "COALESCE(g.name, '') AS NameStuff, s.Serial, s.RowDesc "
          "FROM RowSubWorkOnStuff s LEFT JOIN MainStuff g ON g.id = s.Id_Stuff "
          "WHERE s.Id_Main = :main ORDER BY s.id"_s,
        {{u"main"_s, c.int64(u"@Id_Main"_s)}});
}

// The additions and deductions of one invoice, both sides' accounts and
// detail accounts spelled out. The whole addition and deduction of a line
// start as its amounts; the form adds the share of the percentages, which
// depends on the invoice's total.
DataSet acConfigDetail01WorkStuff(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT l.ID, l.Id_Main, l.Id_Acc, COALESCE(a.shakhes, 0) AS Shakhes, COALESCE(a.nameacc, '') AS NameAcc, "
          "l.RowDesc, l.PlusCent, l.PlusFee, l.MinusCent, l.MinusFee, 0 AS Fee_CentPlus, 0 AS Fee_CentMinus, "
          "l.PlusFee AS AllFeePluss, l.MinusFee AS AllFeeMinus, COALESCE(a.Ts4Tafsili, 0) AS Ts4Tafsili, "
          "l.IdTafsili, COALESCE(t.nameacc, '') AS NameTafsili, COALESCE(t.shakhes, 0) AS shakhesTafsili, "
          "l.Id_Acc02, COALESCE(a2.shakhes, 0) AS Shakhes02, COALESCE(a2.nameacc, '') AS NameAcc02, "
          "COALESCE(a2.Ts4Tafsili, 0) AS Ts4Tafsili02, l.IdTafsili02, COALESCE(t2.nameacc, '') AS NameTafsili02, "
          "COALESCE(t2.shakhes, 0) AS shakhesTafsili02 "
          "FROM Detail01WorkStuff l LEFT JOIN MainAcc a ON a.id = l.Id_Acc LEFT JOIN MainAcc a2 ON a2.id = l.Id_Acc02 "
          "LEFT JOIN MainTafsili t ON t.ID = l.IdTafsili LEFT JOIN MainTafsili t2 ON t2.ID = l.IdTafsili02 "
          "WHERE l.Id_Main = :main ORDER BY l.ID"_s,
        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

// The cars that carry one order, with the type's name and the unit names of
// the order's first goods row, in which the cars' quantities are given.
DataSet avConfigDetail02WorkStuff(ProcedureContext &c)
{
    const QString unitOf = u"COALESCE((SELECT u.name FROM RowWorkOnStuff r JOIN StuffUnit u ON u.id = r.%1 "
                             "WHERE r.Id_Main = c.Id_Main AND r.Id_Stuff > 0 ORDER BY r.id LIMIT 1), '')"_s;
    return c.db().query(
        u"SELECT c.ID, c.Id_Main, c.IDCarType, COALESCE(t.CarName, '') AS CarTypeName, c.CarPlaque, "
          "c.CarDriverName, c.CarDriversTel, CAST(c.ValueUnit01 AS DOUBLE PRECISION) AS ValueUnit01, "
          "CAST(c.ValueUnit02 AS DOUBLE PRECISION) AS ValueUnit02, %1 AS NameUnit01, %2 AS NameUnit02 "
          "FROM Detail02WorkStuff c LEFT JOIN CarType t ON t.ID = c.IDCarType "
          "WHERE c.Id_Main = :main ORDER BY c.ID"_s.arg(unitOf.arg(u"Id_Unit01"_s), unitOf.arg(u"Id_Unit02"_s)),
        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

} // namespace

void registerInvoiceRowProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigRowWorkStuff"_s, {u"@Id_Main"_s, u"@Id_WokInput"_s, u"@DecisiveNum"_s, u"@YearsID_In"_s},
                 acConfigRowWorkStuff);
    registry.add(u"AC_ConfigRowSubWorkOnStuff"_s, {u"@Id_Main"_s}, acConfigRowSubWorkOnStuff);
    registry.add(u"AC_ConfigDetail01WorkStuff"_s, {u"@IdMain_In"_s}, acConfigDetail01WorkStuff);
    registry.add(u"AV_ConfigDetail02WorkStuff"_s, {u"@IdMain_In"_s}, avConfigDetail02WorkStuff);
}
