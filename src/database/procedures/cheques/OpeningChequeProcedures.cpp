#include "database/procedures/cheques/ChequeProcedureAreas.h"
#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kOpeningPaid = 200201;

// The cheques a fiscal period starts with, of one side (300301 received,
// 200201 paid), as their sheet edits them: the header account (payer or
// bank) and the row account (the payee of a paid cheque) with their index
// and name, the cost centre and project with their codes and names, and the
// switches of the account the row's cost centre and project follow (the
// payer of a received cheque, the payee of a paid one).
DataSet acConfigFirstCheck(ProcedureContext &c)
{
    const int kind = c.integer(u"@IDInput_In"_s);
    return c.db().query(
        u"SELECT r.ID, r.Id_Main, m.Id_Acc AS IDAcc_Main, COALESCE(ma.shakhes, 0) AS ShakhesAcc_Main, "
          "COALESCE(ma.nameacc, '') AS NameAcc_Main, COALESCE(m.AccDesc, '') AS AccDesc_Main, "
          "r.InpUnit_Code AS IDInput_Main, r.WorkDate, r.AccDesc, r.ChekNumber, r.ChekAccNumber, r.SayyadNum, "
          "r.Fee, r.Explanation, r.Id_Acc, r.IDTafsili, COALESCE(ra.shakhes, 0) AS ShakhesAcc_Row, "
          "COALESCE(ra.nameacc, '') AS NameAcc_Row, r.Id_Status, r.Id_AccLast, r.DateLastWork, r.CommericalType, "
          "r.InpUnit_Code, r.Id_InpUnit, r.IdCostCentral, COALESCE(cc.CodeAcc, 0) AS CodeCostCentral, "
          "COALESCE(cc.nameacc, '') AS NameCostCentral, COALESCE(cc.shakhes, 0) AS shakhesCostCentral, "
          "r.IdProjectCentral, COALESCE(pc.CodeAcc, 0) AS CodeProjectCentral, "
          "COALESCE(pc.nameacc, '') AS NameProjectCentral, COALESCE(pc.shakhes, 0) AS shakhesProjectCentral, "
          "COALESCE(%1.CostCentral, 0) AS CostCentral, COALESCE(%1.ProjectCentral, 0) AS ProjectCentral "
          "FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main LEFT JOIN MainAcc ma ON ma.id = m.Id_Acc "
          "LEFT JOIN MainAcc ra ON ra.id = r.Id_Acc "
          "LEFT JOIN MainWorkCentral cc ON cc.ID = r.IdCostCentral "
          "LEFT JOIN MainWorkCentral pc ON pc.ID = r.IdProjectCentral "
          "WHERE r.InpUnit_Code = :kind AND r.YearsID = :years ORDER BY r.ID"_s
            .arg(kind == kOpeningPaid ? u"ra"_s : u"ma"_s),
        {{u"kind"_s, kind}, {u"years"_s, c.int64(u"@YearsID_In"_s)}});
}

// A cheque taken off the sheet goes with its header, which holds no other
// cheque. A cheque an operation has moved since stays, and stops the save.
DataSet acConfigFirstCheckDelete(ProcedureContext &c)
{
    const qint64 id = c.int64(u"@ID"_s);
    const DataSet row = c.db().query(u"SELECT Id_Main, Id_Status FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, id}});
    if (row.IsEmpty())
        return DataSet::expr1(0);
    if (row.value(u"Id_Status"_s).toInt() != ChequeCodes::WithCashBox)
        throw DbError(u"A cheque that has left the cash box cannot be removed"_s);
    const qint64 header = row.value(u"Id_Main"_s).toLongLong();
    const qint64 removed = c.db().exec(u"DELETE FROM RowChekLv01 WHERE ID = :id"_s, {{u"id"_s, id}});
    c.db().exec(u"DELETE FROM MainChek WHERE id = :h AND NOT EXISTS "
                  "(SELECT 1 FROM RowChekLv01 WHERE Id_Main = :h)"_s,
                {{u"h"_s, header}});
    return DataSet::expr1(removed);
}

} // namespace

void registerOpeningChequeProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AC_ConfigFirstCheck"_s, {u"@IDInput_In"_s, u"@YearsID_In"_s}, acConfigFirstCheck);
    registry.add(u"AC_ConfigFirstCheck_Delete"_s, {u"@ID"_s}, acConfigFirstCheckDelete);
}
