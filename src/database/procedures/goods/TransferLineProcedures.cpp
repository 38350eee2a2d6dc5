#include "database/procedures/goods/TransferLineProcedures.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kTransfer = 607706;
constexpr int kListLayout = 11;

// One row per transfer line: the source row with the destination row saved
// just after it (SellerCent 99). The store-per-goods variant finds a row's
// store in its goods (StoreCode), the shared-goods one on the row
// (IDStore). The stock columns hold the goods' current stock: in the
// store-per-goods variant the goods' own, in the shared-goods variant what
// the kardex rows of that store add up to.
QString linesText(bool sharedGoods)
{
    const QString stock = sharedGoods
        ? u"COALESCE((SELECT SUM(k.InpQty - k.OutQty) FROM StuffKardex k WHERE k.YearsID = h.YearsID AND "
          "k.Id_Stuff = %1.Id_Stuff AND k.IDStore = %1.IDStore), 0) / 10000.0"_s
        : u"COALESCE((SELECT v.NowStoreUnit01 FROM DetailStuff4Variable v WHERE v.YearsID = h.YearsID AND "
          "v.Id_Stuff = %1.Id_Stuff), 0)"_s;
    const QString stock02 =
        u"COALESCE((SELECT v.NowStoreUnit02 FROM DetailStuff4Variable v WHERE v.YearsID = h.YearsID AND "
        "v.Id_Stuff = %1.Id_Stuff), 0)"_s;
    return u"SELECT h.id AS IdMain, s.id AS Id, h.ID_Input, h.Id_WokInput, h.DocDate, h.PaperNum, "
           "h.Explanation AS Mn_Explanation, h.Transferee AS transferee, h.CarNumber, "
           "s.Id_Stuff, COALESCE(gs.shakhes, 0) AS Shakhes, s.StuffDesc, s.Id_Unit01, "
           "COALESCE(u1.name, '') AS NameUnit01, s.Id_Unit02, COALESCE(u2.name, '') AS NameUnit02, "
           "s.ValueUnit01, s.ValueUnit02, s.Fee, %1 AS NowStoreUnit01, %2 AS NowStoreUnit02, "
           "COALESCE(d.Id_Stuff, 0) AS Id_Stuff_02, COALESCE(gd.shakhes, 0) AS shakhesStuff_02, "
           "COALESCE(d.StuffDesc, '') AS StuffDesc_02, COALESCE(d.Id_Unit01, 0) AS Id_Unit01_02, "
           "COALESCE(d.Id_Unit02, 0) AS Id_Unit02_02, %3 AS NowStoreUnit01_02, %4 AS NowStoreUnit02_02, "
           "COALESCE(gs.CodeAnbar4Stuff01, 0) AS StoreCode, COALESCE(gd.CodeAnbar4Stuff01, 0) AS StoreCode_02, "
           "s.IDStore, COALESCE(d.IDStore, 0) AS IDStore_02, COALESCE(st1.name, '') AS StoreName, "
           "COALESCE(st2.name, '') AS StoreName_02 "
           "FROM MainWorkOnStuff h JOIN RowWorkOnStuff s ON s.Id_Main = h.id AND s.SellerCent <> 99 "
           "LEFT JOIN RowWorkOnStuff d ON d.id = (SELECT MIN(x.id) FROM RowWorkOnStuff x WHERE x.Id_Main = h.id "
           "AND x.id > s.id AND x.SellerCent = 99) "
           "LEFT JOIN MainStuff gs ON gs.id = s.Id_Stuff LEFT JOIN MainStuff gd ON gd.id = d.Id_Stuff "
           "LEFT JOIN StuffUnit u1 ON u1.id = s.Id_Unit01 LEFT JOIN StuffUnit u2 ON u2.id = s.Id_Unit02 "
           "LEFT JOIN Store st1 ON st1.KeyNum = %5 LEFT JOIN Store st2 ON st2.KeyNum = %6 "
           "WHERE h.ID_Input = :kind AND h.YearsID = :years "
           "AND (:idMain = 0 OR h.id = :idMain) AND (:number = 0 OR h.Id_WokInput = :number) "
           "AND (:paper = '' OR h.PaperNum = :paper) AND (:d1 = '' OR h.DocDate >= :d1) "
           "AND (:d2 = '' OR h.DocDate <= :d2) AND (:goods = 0 OR s.Id_Stuff = :goods OR d.Id_Stuff = :goods) "
           "ORDER BY h.Id_WokInput, h.id, s.id"_s.arg(
               stock.arg(u"s"_s), stock02.arg(u"s"_s), stock.arg(u"d"_s), stock02.arg(u"d"_s),
               sharedGoods ? u"s.IDStore"_s : u"gs.CodeAnbar4Stuff01"_s,
               sharedGoods ? u"d.IDStore"_s : u"gd.CodeAnbar4Stuff01"_s);
}

// @TS4_ReportOrNewIns 12 (the entry form) reads one transfer by its id, and
// none for id 0; 11 (the lists) filters the period's transfers by document
// number, paper number, date and goods, each left out when empty or 0.
DataSet lines(ProcedureContext &c, bool sharedGoods)
{
    const qint64 idMain = c.int64(u"@IdMain_In"_s);
    const bool list = c.integer(u"@TS4_ReportOrNewIns"_s) == kListLayout;
    const QVariantMap params{
        {u"kind"_s, kTransfer},
        {u"years"_s, c.integer(u"@YearsID_In"_s)},
        {u"idMain"_s, list || idMain > 0 ? idMain : -1},
        {u"number"_s, list ? c.int64(u"@WorkNum"_s) : 0},
        {u"paper"_s, list ? nonNullText(c.text(u"@PaperNum_In"_s).trimmed()) : u""_s},
        {u"d1"_s, list ? nonNullText(c.text(u"@DocDate01_In"_s).trimmed()) : u""_s},
        {u"d2"_s, list ? nonNullText(c.text(u"@DocDate02_In"_s).trimmed()) : u""_s},
        {u"goods"_s, c.int64(u"@Id_Stuff_In"_s)}};
    return c.db().query(linesText(sharedGoods), params);
}

const QStringList kParameters{u"@IdMain_In"_s,   u"@Id_Stuff_In"_s, u"@DocDate01_In"_s,       u"@DocDate02_In"_s,
                              u"@WorkNum"_s,     u"@PaperNum_In"_s, u"@TS4_ReportOrNewIns"_s, u"@YearsID_In"_s};

// The stepping of a goods-document list (AV_StepMainWorkOnStuff): over the
// headers of one kind in the period, by @Field_In 1 the document number, 2
// the voucher id, 3 the paper number, 4 the date; @Direction_In 0 the highest
// value, 1 the smallest above @Value_In (PgUp), 2 the greatest below it
// (PgDn), 3 the highest value over every period. The value is bound, never
// put into the text. Answers Value, empty when nothing lies that way.
DataSet stepMainWorkOnStuff(ProcedureContext &c)
{
    const int field = c.integer(u"@Field_In"_s);
    const int direction = c.integer(u"@Direction_In"_s);
    const QString column = field == 2   ? u"ID_Doc"_s
                           : field == 3 ? u"PaperNum"_s
                           : field == 4 ? u"DocDate"_s
                                        : u"Id_WokInput"_s;
    QVariantMap params{{u"kind"_s, c.integer(u"@ID_Input_In"_s)}};
    QString where = u"ID_Input = :kind"_s;
    if (direction != 3) {
        where += u" AND YearsID = :years"_s;
        params.insert(u"years"_s, c.integer(u"@YearsID_In"_s));
    }
    QString pick = u"MAX(%1)"_s.arg(column);
    if (direction == 1 || direction == 2) {
        const QString value = nonNullText(c.text(u"@Value_In"_s).trimmed());
        if (field == 3 || field == 4)
            params.insert(u"value"_s, value);
        else
            params.insert(u"value"_s, value.toLongLong());
        where += direction == 1 ? u" AND %1 > :value"_s.arg(column) : u" AND %1 < :value"_s.arg(column);
        pick = direction == 1 ? u"MIN(%1)"_s.arg(column) : u"MAX(%1)"_s.arg(column);
    }
    if (field == 3)
        where += u" AND PaperNum <> ''"_s;
    if (field == 2)
        where += u" AND ID_Doc > 0"_s;
    const QVariant found = c.db().scalar(u"SELECT %1 FROM MainWorkOnStuff WHERE %2"_s.arg(pick, where), params);
    return DataSet({u"Value"_s}, {{found.isNull() ? QString() : found.toString()}});
}

} // namespace

void registerTransferLineProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_Report_Store_InpOutStuff"_s, kParameters, [](ProcedureContext &c) { return lines(c, false); });
    registry.add(u"AV_Report_StoreNew_InpOutStuff"_s, kParameters,
                 [](ProcedureContext &c) { return lines(c, true); });
    registry.add(u"AV_StepMainWorkOnStuff"_s,
                 {u"@ID_Input_In"_s, u"@Field_In"_s, u"@Direction_In"_s, u"@Value_In"_s, u"@YearsID_In"_s},
                 stepMainWorkOnStuff);
}
