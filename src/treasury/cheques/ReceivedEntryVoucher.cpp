/*
 * Writes the posting rows of a received-cheque document onto a voucher that already exists. The
 * order matters: rows of an earlier save are removed first, then the option and the voucher id are
 * checked, and only then are the cheques turned into rows and inserted together.
 */
#include "treasury/cheques/ReceivedEntryVoucher.h"

#include "database/vocabulary/ChequeCodes.h"
#include "database/vocabulary/ChequeEntryVoucherRows.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/DocumentServices.h"
#include "hub/documents/SaveTrace.h"
#include "shared/TAppDetail.h"
#include "treasury/cheques/ChequeVoucherRow.h"

using namespace Qt::Literals::StringLiterals;

bool ReceivedEntryVoucher::write(const Document &document, const QList<Cheque> &cheques)
{
    constexpr int kind = ChequeCodes::kReceivedKind;
    const SaveTrace trace(m_ctx.trace);
    trace.line(u"11"_s);
    DocumentServices services(m_ctx);
    if (!document.isNew && document.voucher > 0)
        services.PRO_DelSome_RowDoc(document.voucher, kind, document.header);
    trace.line(u"22"_s);
    // Tested after the removal, so saving again with no voucher wanted still clears the rows
    // posted earlier and counts as success.
    if (document.option == ReceivedEntryRules::Voucher::None)
        return true;
    if (document.voucher <= 0)
        return false;
    const bool notesOnly = document.option == ReceivedEntryRules::Voucher::NotesSideOnly;
    // Three cheques give 6 for Full and 3 for NotesSideOnly. The number feeds only the trace;
    // receivedRows builds the rows from notesOnly.
    const int perCheque = notesOnly ? 1 : 2;
    trace.line(u"DocID: %1 -DocRc: %2 -Check: %3"_s.arg(document.voucher).arg(perCheque * cheques.size())
                   .arg(cheques.size()));
    QList<ChequeEntryVoucherRows::Cheque> posted;
    for (const Cheque &c : cheques) {
        trace.line(u" -For: "_s + c.number);
        // Payer, cost centre and project are the same for each cheque of the document, while the
        // notes account can differ from one to the next.
        posted << ChequeEntryVoucherRows::Cheque{
            c.id,
            c.fee,
            {c.number, c.due, c.bank, document.payerName, document.accountDesc, c.explanation},
            {document.payer, 0},
            {c.notesAccount > 0 ? c.notesAccount : document.notesAccount, 0},
            document.cost,
            document.project};
    }
    ChequeVoucherRow::insertAll(m_ctx.caller, document.voucher, kind, document.header, qint64(m_ctx.app.UserID),
                                ChequeEntryVoucherRows::receivedRows(posted, notesOnly));
    trace.line(u" -CnDc: "_s + QString::number(perCheque * cheques.size()));
    // A row the database refuses throws, and the save fails with it.
    return true;
}
