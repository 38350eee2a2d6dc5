/*
 * Rewrites the voucher rows of one kind of opening cheque. The old rows of that kind are deleted
 * first, then the cheques are read back through AC_ConfigFirstCheck and turned into rows, which go
 * to the database in a single insertMany call. Because the rows come from what the database holds,
 * the cheques must be stored before write runs.
 */
#include "treasury/cheques/OpeningChequeVoucher.h"

#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/ProcedureCaller.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/OpeningChequeRules.h"

using namespace Qt::Literals::StringLiterals;

void OpeningChequeVoucher::write(qint64 voucher, qint64 notesAccount, ChequeVoucherOption option)
{
    // Called directly, so that a refusal fails the whole save.
    m_ctx.caller.call(u"AA_DelSome_RowDoc"_s, {{u"@Id_Main"_s, voucher}, {u"@InpUnit_Code"_s, m_kind}, {u"@Id_InpUnit"_s, 0}});
    // The deletion above has already run, so choosing no voucher also clears what an earlier save
    // posted.
    if (option == ChequeVoucherOption::None)
        return;
    // The cheques as they are stored by now, with their ids.
    const DataSet stored = m_ctx.caller.call(u"AC_ConfigFirstCheck"_s, {{u"@IDInput_In"_s, m_kind},
                                                                       {u"@YearsID_In"_s, int(m_ctx.app.YearsID)}});
    const bool paid = m_kind == OpeningChequeRules::kPaid;
    QList<ChequeVoucherRow> rows;
    for (const QVariantList &values : stored.allRows()) {
        const auto at = [&stored, &values](const char *column) {
            return values.at(stored.fieldIndex(QString::fromLatin1(column)));
        };
        const OpeningChequeRules::TextParts parts{at("ChekNumber").toString(),   at("WorkDate").toString(),
                                                  at("AccDesc").toString(),      at("NameAcc_Main").toString(),
                                                  at("AccDesc_Main").toString(), at("Explanation").toString()};
        const qint64 fee = at("Fee").toLongLong();
        ChequeVoucherRow notes;
        notes.voucher = voucher;
        notes.sourceKind = m_kind;
        notes.sourceId = at("ID").toLongLong();
        notes.document = at("Id_Main").toLongLong();
        notes.user = m_ctx.app.UserID;
        notes.account = notesAccount;
        notes.text = OpeningChequeRules::notesText(m_kind, parts);
        (paid ? notes.credit : notes.debit) = fee;
        // The copy already carries the notes side's amount, so both debit and credit have to be
        // set again below. For a received cheque of 500 the notes row debits 500, and the party
        // row ends with debit 0 and credit 500.
        ChequeVoucherRow party = notes;
        party.account = paid ? at("Id_Acc").toLongLong() : at("IDAcc_Main").toLongLong();
        party.text = OpeningChequeRules::partyText(m_kind, parts);
        party.debit = paid ? fee : 0;
        party.credit = paid ? 0 : fee;
        party.cost = at("IdCostCentral").toLongLong();
        party.project = at("IdProjectCentral").toLongLong();
        const bool both = option == ChequeVoucherOption::Full;
        // A paid party goes in before the notes row and a received one after it, so the debit row
        // leads in both kinds.
        if (paid && both)
            rows.append(party);
        rows.append(notes);
        if (!paid && both)
            rows.append(party);
    }
    ChequeVoucherRow::insertMany(m_ctx.caller, rows);
}
