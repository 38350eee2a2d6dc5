/*
 * Turns a settlement's figures into voucher rows in memory, as pairs that debit one account and
 * credit another by the same amount. The settlement account is debited for each pre-invoice and
 * credited by the payment pairs, so it comes back to zero when cash plus card equals the invoices'
 * sum.
 */
#include "invoices/payment/PreInvoicePaymentVoucher.h"

using namespace Qt::Literals::StringLiterals;

namespace PreInvoicePaymentVoucher {

namespace {

Posting row(qint64 account, const QString &text, qint64 debit, qint64 credit, int code, qint64 source)
{
    Posting p;
    p.row.account.acc = account;
    p.row.RowDesc = text;
    p.row.RialBed = debit;
    p.row.RialBes = credit;
    p.row.InpUnit_Code = code;
    p.Id_InpUnit = source;
    return p;
}

void addPair(QList<Posting> &out, qint64 debitAccount, qint64 creditAccount, qint64 amount, const QString &text,
             int code, qint64 source)
{
    out << row(debitAccount, text, amount, 0, code, source) << row(creditAccount, text, 0, amount, code, source);
}

} // namespace

QList<Posting> rows(const QList<Settled> &settled, qint64 payment, qint64 saleAccount, qint64 cash, qint64 card)
{
    QList<Posting> out;
    QString invoices;
    // This loop also gathers the invoice numbers for the payment rows' text, so it has to run
    // before them.
    for (const Settled &s : settled) {
        const QString sale = QString::number(s.IDWork_4Sale);
        const QString preInvoice = QString::number(s.Id_WokInput);
        invoices += sale + u" از "_s + preInvoice + u", "_s;
        addPair(out, kSettlementAccount, saleAccount, s.FeePure,
                u"فروش: "_s + sale + u"از پیش فروش: "_s + preInvoice + u"- "_s + s.AccName, kSaleUnit, s.saleId);
    }
    // Two invoices paid wholly in cash give six rows; a zero amount adds no pair.
    if (cash > 0)
        addPair(out, kCashAccount, kSettlementAccount, cash, u"نقدی فاکتور از پیش فاکتور "_s + invoices, kCashCode,
                payment);
    if (card > 0)
        addPair(out, kCardAccount, kSettlementAccount, card, u"کارت خوان فاکتور از پیش فاکتور "_s + invoices,
                kCardCode, payment);
    return out;
}

} // namespace PreInvoicePaymentVoucher
