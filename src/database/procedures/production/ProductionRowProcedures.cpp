#include "database/procedures/production/ProductionRowProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/production/StoredRowColumns.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using K = StoredRowColumns::Kind;

// A made row: the bill it was made by, the made good, its quantity and unit
// cost, the store key and its cost centre and project.
const StoredRowColumns &madeRows()
{
    static const StoredRowColumns columns(
        u"RowMadeStuff"_s,
        {{u"Id_Main", K::Whole},        {u"Id_MainMaterial4Stuff", K::Whole}, {u"Id_Stuff", K::Whole},
         {u"Shakhes", K::Whole},        {u"StuffDesc", K::Text},              {u"NameUnit01", K::Text},
         {u"ValueUnit01", K::Real},     {u"FeeAVG", K::Real},                 {u"Fee", K::Real},
         {u"Fee4Row", K::Real},         {u"IDStore", K::Whole},               {u"StoreKeyNum", K::Whole},
         {u"IdCostCentral", K::Whole},  {u"IdProjectCentral", K::Whole}});
    return columns;
}

// A consumed (or, in a separation, obtained) goods item of one made row.
const StoredRowColumns &consumedRows()
{
    static const StoredRowColumns columns(
        u"RowSubMadeStuff"_s,
        {{u"Id_RowMadeStuff", K::Whole}, {u"ID_MainMadeStuff", K::Whole}, {u"Id_MainMaterial4Stuff", K::Whole},
         {u"Id_Stuff", K::Whole},        {u"Shakhes", K::Whole},          {u"NameStuff", K::Text},
         {u"NameUnit01", K::Text},       {u"ValueUnit01", K::Real},       {u"FeeAVG", K::Real},
         {u"Fee", K::Real},              {u"Fee4Row", K::Real}});
    return columns;
}

const QStringList kRowSetParameters{u"@IdMain_In"_s, u"@IdMainMaterial4Stuff_In"_s, u"@DocDate_In"_s,
                                    u"@ID4Type_AVG"_s, u"@YearsID_In"_s};

// The editable made rows of one document as stored (a new document, id 0,
// has none), with the names of the cost centre and project beside them.
DataSet acConfigRowMadeStuff(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT r.id, %1, COALESCE(cc.CodeAcc, 0) AS CodeCostCentral, COALESCE(cc.nameacc, '') AS NameCostCentral, "
          "COALESCE(cc.shakhes, 0) AS shakhesCostCentral, COALESCE(pc.CodeAcc, 0) AS CodeProjectCentral, "
          "COALESCE(pc.nameacc, '') AS NameProjectCentral, COALESCE(pc.shakhes, 0) AS shakhesProjectCentral "
          "FROM RowMadeStuff r LEFT JOIN MainWorkCentral cc ON cc.ID = r.IdCostCentral AND r.IdCostCentral > 0 "
          "LEFT JOIN MainWorkCentral pc ON pc.ID = r.IdProjectCentral AND r.IdProjectCentral > 0 "
          "WHERE r.Id_Main = :main AND :main > 0 ORDER BY r.id"_s.arg(madeRows().list(u"r."_s)),
        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

// The editable consumed rows of one document, in the order they were
// written (a new document has none).
DataSet acConfigRowSubMadeStuff(ProcedureContext &c)
{
    return c.db().query(u"SELECT id, %1 FROM RowSubMadeStuff WHERE ID_MainMadeStuff = :main AND :main > 0 "
                          "ORDER BY Id_RowMadeStuff, id"_s.arg(consumedRows().list()),
                        {{u"main"_s, c.int64(u"@IdMain_In"_s)}});
}

// The consumed rows for the prints and the separations' list: of one made
// row, one document or one goods item, made or consumed (0 leaves a filter
// out), each with its made row and header. The list narrows further by kind,
// paper number and date, each left out when 0 or empty; its columns carry the
// list's names beside the prints' (Up_ the made row, Sub_ the line, MM_ the
// header).
DataSet avRowSubRowMadeStuff(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT h.id AS IDMain, h.ID_Input, h.Id_WorkInput, h.PaperNum, h.DocDate, h.ID_Doc, h.Explanation, "
          "r.id AS IDRow, r.Id_Stuff AS IdStuff4Made, r.Shakhes AS Shakhes4Made, r.StuffDesc AS NameStuff4Made, "
          "r.NameUnit01 AS NameUnit4Made, r.ValueUnit01 AS ValueUnit4Made, r.Fee AS Fee4Made, "
          "r.Fee4Row AS FeeRow4Made, s.id AS IDSubRow, s.Id_MainMaterial4Stuff, s.Id_Stuff, s.Shakhes, s.NameStuff, "
          "s.NameUnit01, s.ValueUnit01, s.FeeAVG, s.Fee, s.Fee4Row, "
          "h.id AS Id_Main, h.DocDate AS MM_DocDate, h.PaperNum AS MM_PaperNum, h.Explanation AS MM_Explanation, "
          "r.Id_Stuff AS Up_IdStuff, r.Shakhes AS Up_ShakhesStuff, r.StuffDesc AS Up_StuffDesc, "
          "r.ValueUnit01 AS Up_ValueUnit01, r.NameUnit01 AS Up_NameUnit01, s.Id_Stuff AS Sub_IdStuff, "
          "s.Shakhes AS Sub_ShakhesStuff, s.NameStuff AS Sub_NameStuff, s.ValueUnit01 AS Sub_ValueUnit01, "
          "s.NameUnit01 AS Sub_NameUnit01 "
          "FROM RowSubMadeStuff s JOIN MainMadeStuff h ON h.id = s.ID_MainMadeStuff "
          "LEFT JOIN RowMadeStuff r ON r.id = s.Id_RowMadeStuff "
          "WHERE (:row = 0 OR s.Id_RowMadeStuff = :row) AND (:main = 0 OR s.ID_MainMadeStuff = :main) "
          "AND (:stuff = 0 OR s.Id_Stuff = :stuff OR r.Id_Stuff = :stuff) AND (:kind = 0 OR h.ID_Input = :kind) "
          "AND (:paper = 0 OR h.PaperNum = :paper) AND (:date = '' OR h.DocDate = :date) "
          "ORDER BY h.id, s.Id_RowMadeStuff, s.id"_s,
        {{u"row"_s, c.int64(u"@IDRow_In"_s)},
         {u"main"_s, c.int64(u"@IDMain_In"_s)},
         {u"stuff"_s, c.int64(u"@IdStuffRow_In"_s)},
         {u"kind"_s, c.int64(u"@IDInput_In"_s)},
         {u"paper"_s, c.int64(u"@PaperNum_In"_s)},
         {u"date"_s, nonNullText(c.text(u"@DocDate_In"_s).trimmed())}});
}

// A consumed row written without its made row belongs to the document's
// only made row (a production typed without a bill has exactly one).
DataSet insertConsumedRow(ProcedureContext &c)
{
    if (c.int64(u"@Id_RowMadeStuff"_s) <= 0) {
        const DataSet made = c.db().query(u"SELECT MIN(id) AS madeRow, COUNT(*) AS madeRows FROM RowMadeStuff "
                                          "WHERE Id_Main = :main"_s,
                                          {{u"main"_s, c.int64(u"@ID_MainMadeStuff"_s)}});
        if (made.allRows().isEmpty() || made.allRows().first().at(1).toLongLong() != 1)
            throw DbError(u"A consumed row needs its made row"_s);
        return consumedRows().insert(c, u"ID_MainMadeStuff"_s,
                                     {{u"Id_RowMadeStuff"_s, made.allRows().first().at(0).toLongLong()}});
    }
    return consumedRows().insert(c, u"ID_MainMadeStuff"_s);
}

void registerWriters(ProcedureRegistry &registry, const QString &reader, const StoredRowColumns &(*columns)(),
                     ProcedureRegistry::Body insert)
{
    registry.add(reader + u"_Insert"_s, columns().parameters(), std::move(insert));
    registry.add(reader + u"_Update"_s, columns().parameters() << u"@ID"_s,
                 [columns](ProcedureContext &c) { return columns().update(c); });
    registry.add(reader + u"_Delete"_s, {u"@ID"_s}, [columns](ProcedureContext &c) { return columns().remove(c); });
}

} // namespace

void registerProductionRowProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigRowMadeStuff"_s, kRowSetParameters, acConfigRowMadeStuff);
    registerWriters(registry, u"AC_ConfigRowMadeStuff"_s, madeRows,
                    [](ProcedureContext &c) { return madeRows().insert(c, u"Id_Main"_s); });
    registry.add(u"AC_ConfigRowMadeStuff_InsertRows"_s, {u"@Rows"_s},
                 [](ProcedureContext &c) { return madeRows().insertRows(c, u"Id_Main"_s); });
    registry.add(u"AC_ConfigRowSubMadeStuff"_s, kRowSetParameters, acConfigRowSubMadeStuff);
    registerWriters(registry, u"AC_ConfigRowSubMadeStuff"_s, consumedRows, insertConsumedRow);
    registry.add(u"AV_RowSubRow_MadeStuff"_s,
                 {u"@IDRow_In"_s, u"@IDMain_In"_s, u"@IdStuffRow_In"_s, u"@IDInput_In"_s, u"@PaperNum_In"_s,
                  u"@DocDate_In"_s},
                 avRowSubRowMadeStuff);
}
