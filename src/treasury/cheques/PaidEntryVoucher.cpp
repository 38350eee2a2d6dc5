/*
 * Replaces the voucher rows of one paid-cheque document. Earlier rows are removed first, then each
 * cheque is turned into the shape ChequeEntryVoucherRows::paidRows expects, and the rows it
 * answers are inserted together. False means that a voucher was wanted but no voucher id was
 * given.
 */
#include "treasury/cheques/PaidEntryVoucher.h"

#include "database/vocabulary/ChequeCodes.h"
#include "database/vocabulary/ChequeEntryVoucherRows.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/SaveTrace.h"
#include "shared/TAppDetail.h"

using namespace Qt::Literals::StringLiterals;

bool PaidEntryVoucher::write(const Document &document, const QList<Cheque> &cheques)
{
    constexpr int kind = ChequeCodes::kPaidKind;
    const SaveTrace trace(m_ctx.trace);
    trace.gr04Caption(u"11"_s);
    // Runs before the option is looked at, so a stored document switched to no voucher still loses
    // its earlier rows.
    if (!document.isNew && document.voucher > 0)
        DocumentServices(m_ctx).PRO_DelSome_RowDoc(document.voucher, kind, document.header);
    trace.gr04Caption(u"12"_s);
    if (document.option == ChequeVoucherOption::None)
        return true;
    if (document.voucher <= 0)
        return false;
    trace.gr04Caption(u"13"_s);
    QList<ChequeEntryVoucherRows::Cheque> posted;
    // A cheque's own notes account wins over the document's: with 0 on the cheque and 310 on the
    // document, the row posts on 310.
    for (const Cheque &c : cheques)
        posted << ChequeEntryVoucherRows::Cheque{
            c.id,
            c.fee,
            {c.number, c.due, document.bankName, c.receiverName, document.accountDesc, c.explanation},
            {c.receiver, 0},
            {c.notesAccount > 0 ? c.notesAccount : document.notesAccount, 0},
            c.cost,
            c.project};
    const bool notesOnly = document.option == ChequeVoucherOption::NotesSideOnly;
    ChequeVoucherRow::insertAll(m_ctx.caller, document.voucher, kind, document.header, qint64(m_ctx.app.UserID),
                                ChequeEntryVoucherRows::paidRows(posted, notesOnly));
    trace.gr04Caption(u"23"_s);
    // A row the database refuses throws, and the save fails with it.
    return true;
}
