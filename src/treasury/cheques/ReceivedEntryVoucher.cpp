#include "treasury/cheques/ReceivedEntryVoucher.h"

#include "database/vocabulary/ChequeCodes.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/SaveTrace.h"
#include "treasury/cheques/ChequeVoucherRow.h"

using namespace Qt::Literals::StringLiterals;

bool ReceivedEntryVoucher::write(const Document &document, const QList<Cheque> &cheques)
{
    constexpr int kind = ChequeCodes::kReceivedKind;
    const SaveTrace trace(m_ctx.trace);
    trace.line(u"11"_s);
    DocumentServices services(m_ctx);
    if (!document.isNew && document.voucher > 0)
        services.PRO_DelSome_RowDoc(document.voucher, kind, cheques.isEmpty() ? 0 : cheques.first().id);
    trace.line(u"22"_s);
    if (document.option == ReceivedEntryRules::Voucher::None)
        return true;
    if (document.voucher <= 0)
        return false;
    const int perCheque = document.option == ReceivedEntryRules::Voucher::NotesSideOnly ? 1 : 2;
    trace.line(u"DocID: %1 -DocRc: %2 -Check: %3"_s.arg(document.voucher).arg(perCheque * cheques.size())
                   .arg(cheques.size()));
    for (const Cheque &c : cheques) {
        trace.line(u" -For: "_s + c.number);
        const ReceivedEntryRules::RowParts parts{c.number, c.due, c.bank, document.payerName, document.accountDesc,
                                                 c.explanation};
        ChequeVoucherRow row;
        row.voucher = document.voucher;
        row.sourceKind = kind;
        row.sourceId = c.id;
        row.user = m_ctx.app.UserID;
        row.account = document.notesAccount;
        row.text = ReceivedEntryRules::debitText(parts);
        row.debit = c.fee;
        row.insert(m_ctx.caller);
        if (document.option == ReceivedEntryRules::Voucher::NotesSideOnly)
            continue;
        row.account = document.payer;
        row.text = ReceivedEntryRules::creditText(parts);
        row.debit = 0;
        row.credit = c.fee;
        row.cost = document.cost;
        row.project = document.project;
        row.insert(m_ctx.caller);
    }
    trace.line(u" -CnDc: "_s + QString::number(perCheque * cheques.size()));
    // A row the database refuses throws, and the save fails with it.
    return true;
}
