#include "invoices/payment/PreInvoicePaymentVoucher.h"

using namespace Qt::Literals::StringLiterals;

namespace PreInvoicePaymentVoucher {

namespace {

InvoiceVoucherRows::Row row(qint64 account, const QString &text, qint64 debit, qint64 credit, int code)
{
    InvoiceVoucherRows::Row r;
    r.account.acc = account;
    r.RowDesc = text;
    r.RialBed = debit;
    r.RialBes = credit;
    r.InpUnit_Code = code;
    return r;
}

void addPair(QList<InvoiceVoucherRows::Row> &out, qint64 debitAccount, qint64 creditAccount, qint64 amount,
             const QString &text, int code)
{
    out << row(debitAccount, text, amount, 0, code) << row(creditAccount, text, 0, amount, code);
}

} // namespace

QList<InvoiceVoucherRows::Row> rows(const QList<Settled> &settled, qint64 saleAccount, qint64 cash, qint64 card)
{
    QList<InvoiceVoucherRows::Row> out;
    QString invoices;
    for (const Settled &s : settled) {
        const QString sale = QString::number(s.IDWork_4Sale);
        const QString preInvoice = QString::number(s.Id_WokInput);
        invoices += sale + u" از "_s + preInvoice + u", "_s;
        addPair(out, kSettlementAccount, saleAccount, s.FeePure,
                u"فروش: "_s + sale + u"از پیش فروش: "_s + preInvoice + u"- "_s + s.AccName, kSaleUnit);
    }
    if (cash > 0)
        addPair(out, kCashAccount, kSettlementAccount, cash, u"نقدی فاکتور از پیش فاکتور "_s + invoices, kCashCode);
    if (card > 0)
        addPair(out, kCardAccount, kSettlementAccount, card, u"کارت خوان فاکتور از پیش فاکتور "_s + invoices,
                kCardCode);
    return out;
}

} // namespace PreInvoicePaymentVoucher
