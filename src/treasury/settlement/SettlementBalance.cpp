/*
 * Works out the signed balance shown beside an invoice's settlement. withInvoice turns the
 * displayed text into a number and counts the invoice, withSettlement adds the payments to that
 * result, and settlingAmount reads the amount still needed from the second result, so the three
 * run in that order. The invoice kind sets the sign in each of them, and text goes the opposite
 * way, from number to display. Nothing is kept between calls.
 */
#include "treasury/settlement/SettlementBalance.h"

#include "platform/widgets/DisplayFormat.h"
#include "treasury/settlement/SettlementKinds.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kCredit = u"بس"_s;
const QString kDebit = u"بد"_s;

} // namespace

// The stored invoice is part of the shown balance: a sale or purchase return
// had moved it towards debit, a purchase or sale return towards credit, so
// it is taken out with that sign before this invoice is counted.
qint64 SettlementBalance::withInvoice(const QString &shownBalance, qint64 storedInvoiceFee, qint64 invoiceFee,
                                      int invoiceKind)
{
    // The side is read before the marks are stripped, since afterwards only digits are left to
    // parse.
    const bool credit = shownBalance.contains(kCredit);
    const bool debit = !credit && shownBalance.contains(kDebit);
    QString digits = shownBalance;
    digits.remove(kCredit).remove(kDebit).remove(u',').remove(u' ');
    // Text that yields no number counts as a balance of 0.
    qint64 balance = DisplayFormat::parseInteger(digits).value_or(0);
    if (debit)
        balance = -balance;
    const bool receives = SettlementKinds::receives(invoiceKind);
    const bool pays = SettlementKinds::pays(invoiceKind);
    // For a sale shown at 1,000 debit, stored at 300 and now 500: -1000 + 300 - 500 = -1200.
    if (storedInvoiceFee > 0) {
        if (receives)
            balance += storedInvoiceFee;
        else if (pays)
            balance -= storedInvoiceFee;
    }
    if (receives)
        balance -= invoiceFee;
    else if (pays)
        balance += invoiceFee;
    return balance;
}

qint64 SettlementBalance::withSettlement(qint64 balanceWithInvoice, qint64 paid, int invoiceKind)
{
    if (SettlementKinds::receives(invoiceKind))
        return balanceWithInvoice + paid;
    if (SettlementKinds::pays(invoiceKind))
        return balanceWithInvoice - paid;
    return balanceWithInvoice;
}

qint64 SettlementBalance::unsettled(qint64 invoiceFee, qint64 paid)
{
    return paid < invoiceFee ? invoiceFee - paid : 0;
}

qint64 SettlementBalance::settlingAmount(qint64 balanceWithSettlement, int invoiceKind)
{
    // A sale at -700 needs 700 more; at 0 or in credit it needs nothing.
    if (SettlementKinds::receives(invoiceKind))
        return balanceWithSettlement < 0 ? -balanceWithSettlement : 0;
    if (SettlementKinds::pays(invoiceKind))
        return balanceWithSettlement > 0 ? balanceWithSettlement : 0;
    return 0;
}

QString SettlementBalance::text(qint64 balance)
{
    const QString digits = DisplayFormat::groupThousands(balance < 0 ? -balance : balance);
    if (balance > 0)
        return digits + u" "_s + kCredit;
    if (balance < 0)
        return digits + u" "_s + kDebit;
    return digits;
}
