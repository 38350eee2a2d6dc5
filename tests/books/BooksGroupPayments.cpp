/*
 * Plays group payments of sale and purchase invoices and keeps the walk's book in step with them.
 * Each step either returns to an invoice paid earlier, to delete it, save its payment again or
 * change the amounts, or pays an open invoice for the first time. These payments run through pay,
 * which fills the dialog's model, saves it and then writes the expected documents and postings
 * into the book. The payments kept by invoice tie the steps together: pay stores the amounts and
 * document ids, and later steps draw from them.
 */
#include "BooksGroupPayments.h"

#include "BooksBook.h"
#include "BooksCompany.h"
#include "BooksDraw.h"
#include "BooksGroupPaymentDialog.h"
#include "BooksInvoices.h"
#include "BooksLog.h"

#include "platform/data/Database.h"
#include "treasury/settlement/group/GroupPaymentModel.h"
#include "treasury/settlement/group/GroupPaymentSave.h"

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kPurchase = 7;

// Account and detail must both match, since in the detail mode the account is the group's and the
// detail tells the party. Kinds other than a sale are looked up among the suppliers, so callers
// pass one of the two kinds. The result points into the company's own list.
const BooksCompany::Party *partyOf(BooksCompany &company, int kind, qint64 account, qint64 detail)
{
    for (const BooksCompany::Party &p : kind == kSale ? company.customers() : company.suppliers())
        if (p.account == account && p.detail == detail)
            return &p;
    return nullptr;
}

} // namespace

// Deals the due amount out over four accounts in a fixed order, never past what is due. With 1000
// due, the cash box may be skipped, the next account draw 400, the first bank take the remaining
// 600, and the last get nothing. The sum can stay below the due amount, and the map can come back
// empty.
QMap<qint64, qint64> BooksGroupPayments::drawAmounts(BooksCompany &company, BooksDraw &draw, qint64 due)
{
    const QList<qint64> means{company.cashBox(), company.voucherAccounts().at(0), company.banks().at(0),
                              company.banks().at(1)};
    QMap<qint64, qint64> out;
    qint64 left = due;
    for (qint64 account : means) {
        if (left <= 0 || draw.chance(30))
            continue;
        const qint64 amount = draw.chance(40) ? left : draw.between(1, left);
        out.insert(account, amount);
        left -= amount;
    }
    return out;
}

bool BooksGroupPayments::step(BooksCompany &company, BooksBook &book, BooksDraw &draw, BooksLog &log,
                              QString &failure)
{
    company.bindPaymentAccounts();
    // Of the steps that find a paid invoice here, 20 in 100 delete it, 40 in 100 of the other 80
    // (32) save it again unchanged, and the remaining 48 draw new amounts.
    if (!m_payments.isEmpty() && draw.chance(35)) {
        QList<qint64> paid;
        QHash<qint64, BooksDocument *> invoices;
        // Only invoices still live in the book count. When none of the paid ones is, the step goes
        // on to a first payment.
        for (BooksDocument *d : book.live(u"invoices"_s))
            if (m_payments.contains(d->header)) {
                paid << d->header;
                invoices.insert(d->header, d);
            }
        if (!paid.isEmpty()) {
            const qint64 invoice = draw.oneOf(paid);
            if (draw.chance(20))
                return removeInvoice(company, book, *invoices.value(invoice), log, failure);
            if (draw.chance(40))
                return againUnchanged(company, book, invoice, log, failure);
            // The due amount stays that of the first payment; only its division over the accounts
            // is drawn anew.
            Payment p = m_payments.value(invoice);
            p.amounts = drawAmounts(company, draw, p.due);
            return pay(company, book, invoice, p, false, log, failure);
        }
    }
    QList<BooksDocument *> open;
    for (BooksDocument *d : book.live(u"invoices"_s)) {
        if ((d->kind != kSale && d->kind != kPurchase) || !d->postsVoucher || d->settled || d->payable <= 0)
            continue;
        // The party is read from the stored invoice, and an invoice whose party is not among the
        // company's is left out, because pay fails without one.
        const DataSet r = company.db().query(u"SELECT Id_Acc, IDTafsili FROM MainWorkOnStuff WHERE id = :h"_s,
                                             {{u"h"_s, d->header}});
        if (!r.IsEmpty()
            && partyOf(company, d->kind, r.value(u"Id_Acc"_s).toLongLong(), r.value(u"IDTafsili"_s).toLongLong()))
            open << d;
    }
    if (open.isEmpty()) {
        log.note(u"no open invoice to pay in a group payment"_s);
        return true;
    }
    BooksDocument &invoice = *draw.oneOf(open);
    Payment p;
    p.kind = invoice.kind;
    p.due = invoice.payable;
    p.amounts = drawAmounts(company, draw, p.due);
    // A first payment must have something to save, so an empty draw becomes the whole due amount
    // from the cash box.
    if (p.amounts.isEmpty())
        p.amounts.insert(company.cashBox(), p.due);
    // The invoice's payment stands: the invoices' area leaves it as it is.
    invoice.settled = true;
    return pay(company, book, invoice.header, p, false, log, failure);
}

// The group payment of an invoice, as the invoice's save opens it: loaded
// with the lines an earlier payment left, given the amounts and saved. The
// invoice is saved already and stays as it is: its final save is its own,
// unchanged. Each row with an amount is a cash or bank document of its own
// in the invoice's voucher; a row's earlier document goes.
bool BooksGroupPayments::pay(BooksCompany &company, BooksBook &book, qint64 invoice, Payment payment, bool unchanged,
                             BooksLog &log, QString &failure)
{
    const DataSet r = company.db().query(
        u"SELECT ID_Doc, Id_WokInput, DocDate, PaperNum, Id_Acc, IDTafsili FROM MainWorkOnStuff WHERE id = :h"_s,
        {{u"h"_s, invoice}});
    const BooksCompany::Party *party =
        partyOf(company, payment.kind, r.value(u"Id_Acc"_s).toLongLong(), r.value(u"IDTafsili"_s).toLongLong());
    if (!party) {
        failure = u"invoice %1 no longer names the party it was paid by"_s.arg(invoice);
        return false;
    }
    quint32 invoiceId = quint32(invoice);
    quint32 voucherId = quint32(r.value(u"ID_Doc"_s).toLongLong());
    quint32 number = quint32(r.value(u"Id_WokInput"_s).toLongLong());
    GroupPaymentModel m;
    m.today = r.value(u"DocDate"_s).toString();
    TPaymentGroupHandOver &h = m.handOver;
    h.ID_InputDocMain = payment.kind;
    h.InpOut_Fee_Final = payment.due;
    BooksGroupPaymentDialog::handParty(m, *party);
    h.DocDate4_WorkStuff = m.today;
    h.InpOut_PaperNumber = r.value(u"PaperNum"_s).toString();
    h.InpOut_4Explan = u"بابت فاکتور"_s;
    h.Ts_4NewDoc = false;
    h.IDMainWorkStuff_WorkStuff2Payment = invoiceId;
    h.IDMnDoc_4UseInSave = voucherId;
    h.Bit_4FinalSave = [] { return true; };
    // The model keeps the addresses of these three locals, so it must not be used after this
    // function returns.
    h.Point2_IDMain_4Work_OnIt = &invoiceId;
    h.Point2_IDMnDoc_4Work_OnIt = &voucherId;
    h.Point2_Id_WokInput_4Work_OnIt = &number;
    BooksGroupPaymentDialog::show(company, m);
    QSet<qint64> before;
    QStringList text;
    // The earlier documents' ids are collected before the save, which replaces them. A repeated
    // save takes its amounts from the loaded rows; otherwise an account without a drawn amount
    // gets 0, which clears what an earlier payment left there.
    for (GroupPaymentRow &row : m.paymentGroup) {
        if (row.IDMainChek > 0)
            before.insert(row.IDMainChek);
        if (unchanged)
            payment.amounts.insert(row.Id_Acc, row.Fee);
        else
            row.Fee = payment.amounts.value(row.Id_Acc);
        if (row.Fee > 0)
            text << u"%1 from %2"_s.arg(row.Fee).arg(row.Id_Acc);
    }
    log.note(u"group payment of invoice %1 (kind %2, %3 due)%4: %5"_s.arg(invoice)
                 .arg(payment.kind)
                 .arg(payment.due)
                 .arg(unchanged ? u" saved again unchanged"_s : QString(), text.join(u", "_s)));
    const GroupPaymentSave::Outcome outcome = GroupPaymentSave(company.ctx(), company.dates(), {}).save(m);
    const QStringList boxes = company.takeMessages();
    if (outcome != GroupPaymentSave::Outcome::Saved) {
        // Failing to save is accepted only when there was no row or no amount to pay. The book and
        // the stored payment then stay as they were.
        if (m.paymentGroup.isEmpty() || text.isEmpty()) {
            log.note(u"nothing to pay: the group payment was not saved"_s);
            return true;
        }
        failure = u"the group payment of invoice %1 was not saved: "_s.arg(invoice) + boxes.join(u" / "_s);
        return false;
    }
    // The documents of the earlier payment that no row holds any more go;
    // every row with an amount holds one document, as the walk paid it.
    QHash<qint64, const GroupPaymentRow *> now;
    // The rows are read again after the save for their new document ids. The pointers lead into
    // the model's rows, so that list must not change while they are in use.
    for (const GroupPaymentRow &row : m.paymentGroup)
        if (row.Fee > 0 && row.IDMainChek > 0)
            now.insert(row.IDMainChek, &row);
    for (BooksDocument *d : book.live(name()))
        if (before.contains(d->header) && !now.contains(d->header))
            d->deleted = true;
    // The sign turns the two postings round. For a sale paid with 500, the cash or bank account
    // carries 500 in the first amount and the party 500 in the second; for a purchase the two
    // change places.
    const int sign = payment.kind == kSale ? 1 : -1;
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        const GroupPaymentRow &row = *it.value();
        BooksDocument fresh;
        BooksDocument *d = &fresh;
        // A document the book already holds under this id is updated in place; a second entry
        // would count its postings twice.
        for (BooksDocument *old : book.live(name()))
            if (old->header == it.key())
                d = old;
        d->area = name();
        d->kind = row.MainChekID_Input;
        d->header = it.key();
        d->chequeHeader = true;
        d->sourceCodes = {row.MainChekID_Input};
        // The amount comes from what the walk gave, not from the row after the save, so the book's
        // expectation does not depend on the program's result.
        const qint64 amount = payment.amounts.value(row.Id_Acc);
        d->postings = {BooksPosting{row.Id_Acc, row.IDTafsili, sign > 0 ? amount : 0, sign > 0 ? 0 : amount},
                       BooksPosting{party->account, party->detail, sign > 0 ? 0 : amount, sign > 0 ? amount : 0}};
        d->summary = u"group payment of invoice %1 from %2: %3"_s.arg(invoice).arg(row.Id_Acc).arg(amount);
        if (d == &fresh)
            book.add(fresh);
    }
    // The ids are kept so that deleting the invoice can find its payment documents. The new entry
    // replaces the invoice's earlier one.
    payment.documents = now.keys();
    m_payments.insert(invoice, payment);
    return true;
}

// The invoice from its list: its voucher, its payment's cash and bank
// documents and their lines go with it.
bool BooksGroupPayments::removeInvoice(BooksCompany &company, BooksBook &book, BooksDocument &invoice, BooksLog &log,
                                       QString &failure)
{
    log.note(u"delete invoice %1, paid in a group payment"_s.arg(invoice.header));
    if (!BooksInvoices::removeInvoice(company, invoice, log, failure))
        return false;
    // Taking the entry out, once the deletion has succeeded, also keeps the invoice from being
    // chosen as a paid one again.
    const QList<qint64> documents = m_payments.take(invoice.header).documents;
    for (BooksDocument *d : book.live(name()))
        if (documents.contains(d->header))
            d->deleted = true;
    return true;
}

// A group payment saved again makes its documents anew (a row's earlier
// document goes first), so their ids change; what must not change is what
// every account holds.
bool BooksGroupPayments::saveAgainUnchanged(BooksCompany &, BooksBook &, BooksDraw &, BooksLog &, QString &)
{
    return false;
}

bool BooksGroupPayments::againUnchanged(BooksCompany &company, BooksBook &book, qint64 invoice, BooksLog &log,
                                        QString &failure)
{
    // Debits and credits are summed apart over all voucher rows for each account and detail, not
    // netted. Two debits of 300 and 200 on account 5 without a detail read "5/0: 500 Dr 0 Cr". The
    // fixed order lets the two lists be compared directly.
    const auto balances = [&company] {
        QStringList out;
        const DataSet r = company.db().query(u"SELECT Id_Acc, IDTafsili, SUM(RialBed), SUM(RialBes) FROM RowDoc "
                                             "GROUP BY Id_Acc, IDTafsili ORDER BY Id_Acc, IDTafsili"_s);
        for (const QVariantList &row : r.allRows())
            out << u"%1/%2: %3 Dr %4 Cr"_s.arg(row.at(0).toLongLong()).arg(row.at(1).toLongLong()).arg(
                row.at(2).toLongLong()).arg(row.at(3).toLongLong());
        return out;
    };
    const QStringList before = balances();
    if (!pay(company, book, invoice, m_payments.value(invoice), true, log, failure))
        return false;
    const QStringList after = balances();
    if (before != after) {
        // Only the differing lines are reported: an account whose sums moved shows up twice, once
        // as "was" and once as "now", while one that vanished shows only "was".
        QStringList changed;
        for (const QString &b : before)
            if (!after.contains(b))
                changed << u"was "_s + b;
        for (const QString &a : after)
            if (!before.contains(a))
                changed << u"now "_s + a;
        failure = u"the group payment of invoice %1 saved again unchanged changed the balances: "_s.arg(invoice)
                  + changed.join(u"; "_s);
        return false;
    }
    return true;
}
