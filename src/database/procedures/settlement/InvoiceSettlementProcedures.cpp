#include "database/procedures/settlement/InvoiceSettlementProcedures.h"

#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The means' document kinds of both sides: cash, cheques, card or bank,
// other accounts and installments.
constexpr const char *kSettlementKinds = "(1101, 1102, 3, 2, 1153, 1152, 1111, 1112, 320001, 230001)";

// Every line of the settlement documents of invoice @IdInpUnit of kind
// @InpUnitCode, each with its document's kind and profit percent, by
// document and line; a paid cheque with the company's bank account its
// document is written on.
DataSet avInvoiceSettlement(ProcedureContext &c)
{
    return c.db().query(
        u"SELECT r.ID, r.Id_Main, m.ID_Input, m.ProfitCent, r.WorkDate, r.Id_Acc, COALESCE(a.shakhes, 0) AS Shakhes, "
          "r.AccDesc, r.Fee, r.Id_Status, r.Id_AccLast, r.CommericalType, r.DateLastWork, r.Explanation, "
          "r.InpUnit_Code, r.Id_InpUnit, CASE WHEN m.ID_Input = 2 THEN m.Id_Acc ELSE 0 END AS IDAcc_Main, "
          "COALESCE(b.shakhes, 0) AS ShakhesAcc_Main, CASE WHEN m.ID_Input = 2 THEN m.AccDesc ELSE '' END AS "
          "AccDesc_Main, r.ChekNumber, r.ChekAccNumber, r.IdCheckBook, r.IDTafsili AS IdTafsili, "
          "r.ID_AccLastTafsili, CASE WHEN m.ID_Input = 2 THEN m.IDTafsili ELSE 0 END AS IDTafsili_Main, "
          "r.IdCostCentral, r.IdProjectCentral "
          "FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main "
          "LEFT JOIN MainAcc a ON a.id = r.Id_Acc LEFT JOIN MainAcc b ON b.id = m.Id_Acc AND m.ID_Input = 2 "
          "WHERE r.InpUnit_Code = :kind AND r.Id_InpUnit = :invoice AND :invoice > 0 AND m.ID_Input IN "_s
            + QString::fromLatin1(kSettlementKinds) + u" ORDER BY r.Id_Main, r.ID"_s,
        {{u"kind"_s, c.integer(u"@InpUnitCode"_s)}, {u"invoice"_s, c.int64(u"@IdInpUnit"_s)}});
}

// The voucher rows of voucher @Id_Main that the settlement lines of invoice
// @IdInpUnit (kind @InpUnitCode) posted: a settlement saved again writes
// them anew. Answers how many went.
DataSet adInvoiceSettlementRowDoc(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(
        u"DELETE FROM RowDoc WHERE Id_Main = :voucher AND :voucher > 0 AND InpUnit_Code IN "_s
            + QString::fromLatin1(kSettlementKinds)
            + u" AND EXISTS (SELECT 1 FROM RowChekLv01 r JOIN MainChek m ON m.id = r.Id_Main "
              "WHERE r.ID = RowDoc.Id_InpUnit AND RowDoc.Id_InpUnitMain IN (m.id, 0) "
              "AND r.InpUnit_Code = :kind AND r.Id_InpUnit = :invoice AND m.ID_Input IN "_s
            + QString::fromLatin1(kSettlementKinds) + u")"_s,
        {{u"voucher"_s, c.int64(u"@Id_Main"_s)},
         {u"kind"_s, c.integer(u"@InpUnitCode"_s)},
         {u"invoice"_s, c.int64(u"@IdInpUnit"_s)}}));
}

// One row of an installment plan, whatever the installment list did with
// it: a rebuilt plan replaces its paid rows too. Rows of other documents
// are left alone.
DataSet adInstallmentRow(ProcedureContext &c)
{
    return DataSet::expr1(c.db().exec(
        u"DELETE FROM RowChekLv01 WHERE ID = :id AND Id_Main IN (SELECT id FROM MainChek WHERE ID_Input IN "
          "(320001, 230001))"_s,
        {{u"id"_s, c.int64(u"@ID"_s)}}));
}

} // namespace

void registerInvoiceSettlementProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_InvoiceSettlement"_s, {u"@InpUnitCode"_s, u"@IdInpUnit"_s}, avInvoiceSettlement);
    registry.add(u"AD_InvoiceSettlementRowDoc"_s, {u"@Id_Main"_s, u"@InpUnitCode"_s, u"@IdInpUnit"_s},
                 adInvoiceSettlementRowDoc);
    registry.add(u"AD_InstallmentRow"_s, {u"@ID"_s}, adInstallmentRow);
}
