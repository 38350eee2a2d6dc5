/*
 * Fills the settlement model from what is stored for an invoice. load empties the model's tables
 * and header ids, works out which invoice to read, and sorts the returned rows into the means by
 * document kind, with lineOf converting each row. The document kinds in Details4Doc must be set
 * before load, because the rows are matched against them. Installment rows also supply the profit
 * rate, from which the plan's edit fields are rebuilt at the end.
 */
#include "treasury/settlement/SettlementLoader.h"

#include "database/vocabulary/ChequeCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "platform/widgets/DisplayFormat.h"
#include "treasury/settlement/InstallmentPlan.h"
#include "treasury/settlement/SettlementModel.h"

using namespace Qt::Literals::StringLiterals;

// Converts one row of set into a line; row must come from that same set, since columns are found
// by their position in it. The terminal fields keep their defaults, so a loaded card line counts
// as never sent.
SettlementLine SettlementLoader::lineOf(const DataSet &set, const QVariantList &row)
{
    // For columns the set must contain: the index is used unchecked, unlike in optional below.
    const auto at = [&set, &row](const char *column) { return row.at(set.fieldIndex(QString::fromLatin1(column))); };
    SettlementLine line;
    line.id = at("ID").toLongLong();
    line.Id_Main = at("Id_Main").toLongLong();
    line.WorkDate = at("WorkDate").toString();
    line.Id_Acc = at("Id_Acc").toLongLong();
    line.Shakhes = at("Shakhes").toLongLong();
    line.AccDesc = at("AccDesc").toString();
    line.Fee = at("Fee").toLongLong();
    line.Id_Status = at("Id_Status").toInt();
    // The status text is derived, not read, and needs Id_Status, which is why it follows that
    // assignment.
    line.Str_Status = ChequeCodes::statusName(at("ID_Input").toInt(), line.Id_Status);
    line.Id_AccLast = at("Id_AccLast").toLongLong();
    line.CommericalType = at("CommericalType").toInt();
    line.DateLastWork = at("DateLastWork").toString();
    line.Explanation = at("Explanation").toString();
    line.InpUnit_Code = at("InpUnit_Code").toInt();
    line.Id_InpUnit = at("Id_InpUnit").toLongLong();
    line.IDAcc_Main = at("IDAcc_Main").toLongLong();
    line.ShakhesAcc_Main = at("ShakhesAcc_Main").toLongLong();
    line.AccDesc_Main = at("AccDesc_Main").toString();
    line.ChekNumber = at("ChekNumber").toString();
    line.ChekAccNumber = at("ChekAccNumber").toString();
    line.IdCheckBook = at("IdCheckBook").toLongLong();
    // A column the set lacks has a negative index and gives an empty QVariant, which converts to
    // 0, so sets without detail accounts or centres load too.
    const auto optional = [&set, &row](const char *column) {
        const int i = set.fieldIndex(QString::fromLatin1(column));
        return i < 0 ? QVariant() : row.at(i);
    };
    line.IdTafsili = optional("IdTafsili").toLongLong();
    line.ID_AccLastTafsili = optional("ID_AccLastTafsili").toLongLong();
    line.IDTafsili_Main = optional("IDTafsili_Main").toLongLong();
    line.IdCostCentral = optional("IdCostCentral").toLongLong();
    line.IdProjectCentral = optional("IdProjectCentral").toLongLong();
    return line;
}

void SettlementLoader::load(SettlementModel &m)
{
    TPaymentWorkStuffDetails &h = m.PaymentWorkStuffDetails;
    TDetails4Doc &d = m.Details4Doc;
    h.TS4_NotGoToSaveWork_EnableAllKey = true;
    // The header ids must be 0 here, because take below fills a header only while it is still 0.
    d.IDMain_41Cash = d.IDMain_4Bank = d.IDMain_4Check = d.IDMain_4Other = d.IDMain_4Installment = 0;
    m.MemTable_4Work1_InCash.clear();
    m.MemTable_4Work_InBank.clear();
    m.MemTable_4Work_InChec.clear();
    m.MemTable_4Work_InOther.clear();
    m.MemTable4_Installment.clear();
    m.removedLineIds.clear();
    // A new document drops the ids left from an earlier one before the invoice id is read below.
    if (h.Ts_4NewDoc) {
        h.IDMnDoc_4UseInSave = 0;
        h.IDMainWorkStuff_WorkStuff2Payment = 0;
    }
    // The id behind the pointer wins when the pointer is set; otherwise the model's own id is
    // used.
    const quint32 invoice = h.Point2_IDMain_4Work_OnIt ? *h.Point2_IDMain_4Work_OnIt
                                                       : h.IDMainWorkStuff_WorkStuff2Payment;
    double profit = 0;
    // A new document, or an invoice id of 0, reads nothing and leaves the tables empty.
    if (!h.Ts_4NewDoc && invoice > 0) {
        const DataSet lines =
            m_caller.call(u"AV_InvoiceSettlement"_s, {{u"@InpUnitCode"_s, m.invoiceKind()}, {u"@IdInpUnit"_s, invoice}});
        const int kindAt = lines.fieldIndex(u"ID_Input"_s);
        const int profitAt = lines.fieldIndex(u"ProfitCent"_s);
        for (const QVariantList &row : lines.allRows()) {
            const int kind = row.at(kindAt).toInt();
            const SettlementLine line = lineOf(lines, row);
            // A paid cheque is a document of its own: the means has no one header.
            const bool ownDocument = kind == 2;
            // The first line of a means gives its header id and later lines leave it alone. With
            // lines of headers 51 and 52, the means keeps 51, while each line still holds its own
            // in Id_Main.
            const auto take = [&line, ownDocument](QList<SettlementLine> &table, qint64 &header) {
                if (header == 0 && !ownDocument)
                    header = line.Id_Main;
                table << line;
            };
            // A row whose kind matches none of the five is left out of the model.
            if (kind == d.ID_InputDoc_41Cash)
                take(m.MemTable_4Work1_InCash, d.IDMain_41Cash);
            else if (kind == d.ID_InputDoc_4Bank)
                take(m.MemTable_4Work_InBank, d.IDMain_4Bank);
            else if (kind == d.ID_InputDoc_4Other)
                take(m.MemTable_4Work_InOther, d.IDMain_4Other);
            else if (kind == d.ID_InputDoc_4Check)
                take(m.MemTable_4Work_InChec, d.IDMain_4Check);
            else if (kind == d.ID_InputDoc_4Installment) {
                take(m.MemTable4_Installment, d.IDMain_4Installment);
                // Each installment row overwrites the rate, so the last one read decides it.
                profit = row.at(profitAt).toDouble();
            }
        }
    }
    // Without installments the plan's edit fields are not touched here.
    if (!m.MemTable4_Installment.isEmpty()) {
        const int count = int(m.MemTable4_Installment.size());
        m.Ed_InstallmentProfitCent = InstallmentPlan::percentText(profit);
        m.Ed_InstallmentCount = QString::number(count);
        // The first installment in the order the procedure returned gives the start date.
        m.MaskEdit_Installment = m.MemTable4_Installment.first().WorkDate;
        // The stored installments include profit, so the principal is worked back from their sum,
        // the rate and the count.
        m.Edit_InstallmentFee = DisplayFormat::groupThousands(
            InstallmentPlan::principalOf(SettlementModel::sumOf(m.MemTable4_Installment), profit, count));
    }
}
