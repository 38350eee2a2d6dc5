#include "database/procedures/settlement/GroupPaymentProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// One row per cash box (unit 1) and bank account (units 1151 to 1153) among
// the automatic accounts of user @UserID_In, with the line of the cash or
// bank document that earlier paid document @Id_InpUnit_In (kind
// @InpUnit_Code_In) from it: its amount, explanation, header, line, kind and
// voucher. The action cells are constant captions; PcPosResultIntCode starts
// at 0 (nothing sent to a terminal).
DataSet avAccAuto2PaymentGroup(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT g.Id_Unit, g.Id_Acc, g.IDTafsili, COALESCE(a.nameacc, '') AS NameAcc, "
          "COALESCE(t.nameacc, '') AS NameTafsili, COALESCE(r.Fee, 0) AS Fee, "
          "COALESCE(r.Explanation, '') AS Explanation, COALESCE(r.IdCostCentral, 0) AS IdCostCentral, "
          "COALESCE(r.IdProjectCentral, 0) AS IdProjectCentral, COALESCE(m.id, 0) AS IDMainChek, "
          "COALESCE(r.ID, 0) AS IDRowChekLv01, COALESCE(m.ID_Input, 0) AS MainChekID_Input, "
          "COALESCE(m.ID_Doc, 0) AS ID_Doc, 'از مانده فاکتور' AS RemainWorkStuff, 'از مانده حساب' AS RemainAcc, "
          "'صفر' AS ZeroFee, 'به کارت خوان' AS PcPos, 0 AS PcPosResultIntCode "
          "FROM (SELECT Id_Unit, Id_Acc, IDTafsili, MIN(ID) AS FirstId FROM AccAuto WHERE Id_User = :user "
          "AND Id_Acc > 0 AND (Id_Unit = 1 OR Id_Unit BETWEEN 1151 AND 1153) "
          "GROUP BY Id_Unit, Id_Acc, IDTafsili) g "
          "LEFT JOIN MainAcc a ON a.id = g.Id_Acc "
          "LEFT JOIN MainTafsili t ON t.ID = g.IDTafsili AND g.IDTafsili > 0 "
          "LEFT JOIN RowChekLv01 r ON r.ID = (SELECT MIN(x.ID) FROM RowChekLv01 x JOIN MainChek y ON y.id = x.Id_Main "
          "WHERE :doc > 0 AND x.InpUnit_Code = :kind AND x.Id_InpUnit = :doc AND x.Id_AccLast = g.Id_Acc "
          "AND x.ID_AccLastTafsili = g.IDTafsili AND y.ID_Input IN (1101, 1102, 1151, 1152)) "
          "LEFT JOIN MainChek m ON m.id = r.Id_Main "
          "ORDER BY CASE WHEN g.Id_Unit = 1 THEN 0 ELSE 1 END, g.FirstId"_s,
        {{u"user"_s, c.int64(u"@UserID_In"_s)},
         {u"kind"_s, c.integer(u"@InpUnit_Code_In"_s)},
         {u"doc"_s, c.int64(u"@Id_InpUnit_In"_s)}});
}

} // namespace

void registerGroupPaymentProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_AccAuto2PaymentGroup"_s, {u"@UserID_In"_s, u"@InpUnit_Code_In"_s, u"@Id_InpUnit_In"_s},
                 avAccAuto2PaymentGroup);
}
