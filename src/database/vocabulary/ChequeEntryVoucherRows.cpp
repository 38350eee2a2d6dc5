/*
 * Builds the voucher rows of cheque documents, one on the notes account and one on the
 * counterparty, both for the cheque's full amount. paidRows and receivedRows pick accounts and
 * sides, rowOf fills a row, and the four text functions assemble its wording from shared parts.
 * With notesSideOnly the rows do not balance by themselves.
 */
#include "database/vocabulary/ChequeEntryVoucherRows.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// An empty part is left out with its "- ".
QString part(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? QString() : u"- "_s + trimmed;
}

// Number, due date and bank are joined even when empty; only texts passed through part can drop
// out.
QString chequePart(const ChequeEntryVoucherRows::Texts &t)
{
    return u"چک ش: "_s + t.number + u"- ت: "_s + t.due + u"- "_s + t.bank;
}

// Fills one amount and leaves the other at 0. Cost and project also stay 0 here, so the callers
// set them on the counterparty's row.
ChequeEntryVoucherRows::Row rowOf(const ChequeEntryVoucherRows::Cheque &c, const ChequeEntryVoucherRows::Account &a,
                                  const QString &text, bool debit)
{
    ChequeEntryVoucherRows::Row r;
    r.account = a;
    r.text = text;
    (debit ? r.debit : r.credit) = c.fee;
    r.sourceId = c.id;
    return r;
}

} // namespace

QString ChequeEntryVoucherRows::paidDebitText(const Texts &t)
{
    return chequePart(t) + part(t.accountDesc) + part(t.explanation);
}

QString ChequeEntryVoucherRows::paidCreditText(const Texts &t)
{
    return chequePart(t) + u"- "_s + t.counterName + part(t.accountDesc) + part(t.explanation);
}

QString ChequeEntryVoucherRows::receivedDebitText(const Texts &t)
{
    return chequePart(t) + u"- "_s + t.counterName + part(t.accountDesc) + part(t.explanation);
}

// The comment comes before the account description here, the reverse of the other three texts.
QString ChequeEntryVoucherRows::receivedCreditText(const Texts &t)
{
    return chequePart(t) + part(t.explanation) + part(t.accountDesc);
}

QList<ChequeEntryVoucherRows::Row> ChequeEntryVoucherRows::paidRows(const QList<Cheque> &cheques, bool notesSideOnly)
{
    QList<Row> rows;
    for (const Cheque &c : cheques) {
        // A paid cheque without a receiver account gives no row at all, not even on the notes
        // side.
        if (c.counter.acc <= 0)
            continue;
        if (!notesSideOnly) {
            Row receiver = rowOf(c, c.counter, paidDebitText(c.texts), true);
            receiver.cost = c.cost;
            receiver.project = c.project;
            rows << receiver;
        }
        rows << rowOf(c, c.notes, paidCreditText(c.texts), false);
    }
    return rows;
}

QList<ChequeEntryVoucherRows::Row> ChequeEntryVoucherRows::receivedRows(const QList<Cheque> &cheques,
                                                                        bool notesSideOnly)
{
    QList<Row> rows;
    for (const Cheque &c : cheques) {
        rows << rowOf(c, c.notes, receivedDebitText(c.texts), true);
        // The notes row is already added, and unlike paidRows no counterparty account is tested
        // first.
        if (notesSideOnly)
            continue;
        Row payer = rowOf(c, c.counter, receivedCreditText(c.texts), false);
        payer.cost = c.cost;
        payer.project = c.project;
        rows << payer;
    }
    return rows;
}
