#include "database/procedures/NonNullText.h"
#include "database/procedures/RowsParameter.h"
#include "database/procedures/cheques/ChequeMoves.h"
#include "database/procedures/cheques/ChequeMovements.h"
#include "database/procedures/cheques/ChequeOperationPosting.h"
#include "database/procedures/cheques/ChequeProcedureAreas.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Moves one cheque line to its new status and holder, but only while it
// still has the status and holder the operation saw (@Old_Id_Status,
// @Old_Id_AccLast): the test and the write are one statement, so of two
// workstations moving the same cheque at once only the first finds it as it
// saw it. A cost centre or project below 0 keeps the line's own. Answers
// the number of lines moved, 0 or 1.
DataSet acConfigChekLv01Update(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(
        u"UPDATE RowChekLv01 SET Id_Status = :status, Id_AccLast = :acc, ID_AccLastTafsili = :tafsili, "
          "DateLastWork = :date, "
          "IdCostCentral = CASE WHEN :cost < 0 THEN IdCostCentral ELSE :cost END, "
          "IdProjectCentral = CASE WHEN :project < 0 THEN IdProjectCentral ELSE :project END "
          "WHERE ID = :id AND Id_Status = :oldStatus AND Id_AccLast = :oldAcc"_s,
        {{u"status"_s, c.integer(u"@Id_Status"_s)},
         {u"acc"_s, c.int64(u"@Id_AccLast"_s)},
         {u"tafsili"_s, c.int64(u"@ID_AccLastTafsili"_s)},
         {u"date"_s, nonNullText(c.text(u"@DateLastWork"_s).trimmed())},
         {u"cost"_s, c.int64(u"@IdCostCentral"_s)},
         {u"project"_s, c.int64(u"@IdProjectCentral"_s)},
         {u"id"_s, c.int64(u"@ID"_s)},
         {u"oldStatus"_s, c.integer(u"@Old_Id_Status"_s)},
         {u"oldAcc"_s, c.int64(u"@Old_Id_AccLast"_s)}}));
}

// Many cheque lines moved in one statement: @Rows as the one-line move's
// parameters without their "@", each line tested and moved as that move
// does it. Answers a column ID of the lines moved; a line named twice moves
// at most once.
DataSet auUpDateRowChek4OperationRows(ProcedureContext &c)
{
    ChequeMoves moves(c.db());
    RowsParameter::forEach(c, [&moves](ProcedureContext &row) {
        moves.add({row.int64(u"@ID"_s), row.integer(u"@Id_Status"_s), row.int64(u"@Id_AccLast"_s),
                   row.int64(u"@ID_AccLastTafsili"_s), row.text(u"@DateLastWork"_s), row.int64(u"@IdCostCentral"_s),
                   row.int64(u"@IdProjectCentral"_s), row.integer(u"@Old_Id_Status"_s),
                   row.int64(u"@Old_Id_AccLast"_s)});
    });
    QVector<QVariantList> moved;
    for (const qint64 id : moves.apply())
        moved.append(QVariantList{id});
    return DataSet({u"ID"_s}, moved);
}

// The movement rows of one operation.
DataSet acConfigChekLv02(ProcedureContext &c)
{
    return c.db().query(u"SELECT ID, Id_Main, Id_Source, DocDate, YearsID FROM RowChekLv02 WHERE Id_Main = :op "
                          "ORDER BY ID"_s,
                        {{u"op"_s, c.int64(u"@IdMain_In"_s)}});
}

DataSet acConfigChekLv02Insert(ProcedureContext &c)
{
    return DataSet::expr1(ChequeMovements::add(c.db(), c.int64(u"@Id_Main"_s), c.int64(u"@Id_Source"_s),
                                               nonNullText(c.text(u"@DocDate"_s)), c.int64(u"@YearsID_In"_s)));
}

// Many movement rows in one bulk write: @Rows as the one-row insert's
// parameters without their "@". Expr1 is the number of rows written.
DataSet acConfigChekLv02InsertRows(ProcedureContext &c)
{
    QList<ChequeMovements::Movement> rows;
    RowsParameter::forEach(c, [&rows](ProcedureContext &row) {
        rows.append({row.int64(u"@Id_Main"_s), row.int64(u"@Id_Source"_s), row.text(u"@DocDate"_s),
                     row.int64(u"@YearsID_In"_s)});
    });
    ChequeMovements::addMany(c.db(), rows);
    return DataSet::expr1(rows.size());
}

// The movement rows, the cheques' new state and the voucher pairs of a
// cheque operation saved in the detail-account mode. @SaveDoc4Work 10 leaves
// the voucher out; the other two switches are taken as the callers pass them
// (10) and change nothing.
DataSet aaCreateDocFromMainCheckLv02(ProcedureContext &c)
{
    constexpr int kNo = 10;
    ChequeOperationPosting(c.db(), c.int64(u"@IdMain_In"_s))
        .run(c.text(u"@IDRowCheck_Lv01"_s), c.integer(u"@SaveDoc4Work"_s) != kNo);
    return DataSet::expr1(0);
}

} // namespace

void registerChequeOperationProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AU_UpDateRowChek_4Operation"_s,
                 {u"@ID"_s, u"@Id_Status"_s, u"@Id_AccLast"_s, u"@ID_AccLastTafsili"_s, u"@DateLastWork"_s,
                  u"@IdCostCentral"_s, u"@IdProjectCentral"_s, u"@Old_Id_Status"_s, u"@Old_Id_AccLast"_s},
                 acConfigChekLv01Update);
    registry.add(u"AU_UpDateRowChek_4OperationRows"_s, {u"@Rows"_s}, auUpDateRowChek4OperationRows);
    registry.add(u"AC_ConfigChekLv02"_s, {u"@IdMain_In"_s}, acConfigChekLv02);
    registry.add(u"AC_ConfigChekLv02_Insert"_s, {u"@Id_Main"_s, u"@Id_Source"_s, u"@DocDate"_s, u"@YearsID_In"_s},
                 acConfigChekLv02Insert);
    registry.add(u"AC_ConfigChekLv02_InsertRows"_s, {u"@Rows"_s}, acConfigChekLv02InsertRows);
    registry.add(u"AA_CreateDocFromMainCheck_Lv02"_s,
                 {u"@IdMain_In"_s, u"@IDRowCheck_Lv01"_s, u"@SaveDoc4Work"_s, u"@OnlyAutoAcc2Doc"_s,
                  u"@OnlyWorkAcc2Doc"_s},
                 aaCreateDocFromMainCheckLv02);
}
