#include "treasury/cheques/PaidEntryVoucher.h"

#include "database/vocabulary/ChequeCodes.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/SaveTrace.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/PaidEntryRules.h"

using namespace Qt::Literals::StringLiterals;

bool PaidEntryVoucher::write(const Document &document, const QList<Cheque> &cheques)
{
    constexpr int kind = ChequeCodes::kPaidKind;
    const SaveTrace trace(m_ctx.trace);
    trace.gr04Caption(u"11"_s);
    if (!document.isNew && document.voucher > 0)
        DocumentServices(m_ctx).PRO_DelSome_RowDoc(document.voucher, kind, cheques.isEmpty() ? 0 : cheques.first().id);
    trace.gr04Caption(u"12"_s);
    if (document.option == ChequeVoucherOption::None)
        return true;
    if (document.voucher <= 0)
        return false;
    trace.gr04Caption(u"13"_s);
    for (const Cheque &c : cheques) {
        if (c.receiver <= 0)
            continue;
        const PaidEntryRules::RowParts parts{c.number,         c.due, document.bankName, c.receiverName,
                                             document.accountDesc, c.explanation};
        ChequeVoucherRow row;
        row.voucher = document.voucher;
        row.sourceKind = kind;
        row.sourceId = c.id;
        row.user = m_ctx.app.UserID;
        if (document.option == ChequeVoucherOption::Full) {
            row.account = c.receiver;
            row.text = PaidEntryRules::debitText(parts);
            row.debit = c.fee;
            row.cost = c.cost;
            row.project = c.project;
            row.insert(m_ctx.caller);
        }
        row.account = document.notesAccount;
        row.text = PaidEntryRules::creditText(parts);
        row.debit = 0;
        row.credit = c.fee;
        row.cost = 0;
        row.project = 0;
        row.insert(m_ctx.caller);
    }
    trace.gr04Caption(u"23"_s);
    // A row the database refuses throws, and the save fails with it.
    return true;
}
