/*
 * Builds the texts and the debit and credit sides of the voucher rows for one settlement line.
 * referencesOf first turns the invoice into a short and a full reference, and pairOf puts these
 * into the row texts, with builders of their own for cheques. The functions keep no state. Both
 * rows of a pair carry the line's amount, one as debit and one as credit, so a pair balances.
 */
#include "treasury/settlement/SettlementVoucherTexts.h"

#include "treasury/settlement/SettlementKinds.h"
#include "treasury/settlement/TCaption4Item_In.h"

using namespace Qt::Literals::StringLiterals;

namespace {

void appendPart(QString &text, const QString &caption, const QString &value)
{
    // A blank value leaves out its caption too, so no caption stands without a value.
    if (!value.trimmed().isEmpty())
        text += u" -"_s + caption + value;
}

QString prefixOf(SettlementVoucherTexts::Means means, bool receives)
{
    using M = SettlementVoucherTexts::Means;
    // The same means is worded as a card when the invoice receives money and as a bank when it
    // pays. Cheques get no prefix, as pairOf handles them before it asks for one.
    switch (means) {
    case M::Cash: return u"نقدی "_s;
    case M::Bank: return receives ? u"کارت "_s : u"بانک "_s;
    case M::Other: return u"برای "_s;
    default: return {};
    }
}

} // namespace

SettlementVoucherTexts::References SettlementVoucherTexts::referencesOf(const Invoice &invoice,
                                                                        const TCaption4Item_In &captions)
{
    // With the caption "X", number 12 and paper number "7" captioned "P ", the text so far is "X:
    // 12 -P 7".
    QString text = captions.WorkCaption + u": "_s + QString::number(invoice.number);
    appendPart(text, captions.PaperNumCaption, invoice.paperNum);
    appendPart(text, QString(), invoice.explanation);
    appendPart(text, captions.Transferee, invoice.transferee);
    appendPart(text, captions.CarNumber, invoice.carNumber);
    References refs;
    // A typed account description goes into both references. Without one, only the full reference
    // names the account.
    if (!invoice.accountDesc.isEmpty()) {
        refs.full = text + u" -"_s + invoice.accountDesc;
        refs.shortText = refs.full;
    } else {
        refs.full = text + u" -"_s + invoice.accountName;
        refs.shortText = text;
    }
    return refs;
}

QString SettlementVoucherTexts::receivedChequeText(const SettlementLine &line, const References &refs)
{
    QString text = u"چک ش: "_s + line.ChekNumber + u"- ت: "_s + line.WorkDate + u"- "_s + line.AccDesc;
    if (!line.Explanation.trimmed().isEmpty())
        text += u"- "_s + line.Explanation.trimmed();
    return text + u"- "_s + refs.full;
}

QString SettlementVoucherTexts::paidChequeText(const SettlementLine &line, const References &refs,
                                               const Invoice &invoice, bool withAccountName)
{
    QString text = u"چک ش: "_s + line.ChekNumber.trimmed() + u"- ت: "_s + line.WorkDate + u"- "_s
                   + line.AccDesc_Main.trimmed();
    if (!line.Explanation.trimmed().isEmpty())
        text += u"- "_s + line.Explanation.trimmed();
    // Only the row in the notes account names the invoice's account.
    if (withAccountName)
        text += u"- "_s + invoice.accountName;
    if (!invoice.accountDesc.isEmpty())
        text += u"- "_s + invoice.accountDesc;
    return text + u" "_s + refs.full;
}

QList<SettlementVoucherTexts::Row> SettlementVoucherTexts::pairOf(Means means, int invoiceKind,
                                                                  const SettlementLine &line, const References &refs,
                                                                  const Invoice &invoice, qint64 invoiceAccount,
                                                                  qint64 notesAccount)
{
    const qint64 fee = line.Fee;
    // A received cheque of 500 debits the notes account with 500 and credits the invoice's account
    // with 500, both under one text.
    if (means == Means::ReceivedCheque) {
        const QString text = receivedChequeText(line, refs);
        return {{notesAccount, text, fee, 0}, {invoiceAccount, text, 0, fee}};
    }
    // A paid cheque turns the sides round, and its two rows differ in text.
    if (means == Means::PaidCheque)
        return {{invoiceAccount, paidChequeText(line, refs, invoice, false), fee, 0},
                {notesAccount, paidChequeText(line, refs, invoice, true), 0, fee}};
    const bool receives = SettlementKinds::receives(invoiceKind);
    const QString prefix = prefixOf(means, receives);
    // The row in the line's account carries the full reference, and the row in the invoice's
    // account ends with the name of the line's account.
    const Row lineSide{line.Id_Acc, prefix + refs.full, 0, 0};
    const Row invoiceSide{invoiceAccount, prefix + refs.shortText + u"- "_s + line.AccDesc, 0, 0};
    // When money is received the line's account is debited, otherwise the invoice's account is.
    // Each row keeps 0 in its other column.
    Row debit = receives ? lineSide : invoiceSide;
    Row credit = receives ? invoiceSide : lineSide;
    debit.debit = fee;
    credit.credit = fee;
    return {debit, credit};
}
