#pragma once

#include <QString>
#include <QtGlobal>

// The amounts the settlement shows and works with. A balance is signed:
// positive when the account is in credit ("بس"), negative in debit ("بد").
class SettlementBalance
{
public:
    struct Totals
    {
        qint64 cash = 0;
        qint64 bank = 0;       // card or bank
        qint64 cheque = 0;
        qint64 other = 0;
        // Installments are not a payment and are not part of the paid total.
        qint64 paid() const { return cash + bank + cheque + other; }
    };

    // The account's balance with this invoice, from the balance the invoice
    // form shows ("-" when it shows none): its side, the invoice as stored
    // before this edit taken out, and this invoice put in.
    static qint64 withInvoice(const QString &shownBalance, qint64 storedInvoiceFee, qint64 invoiceFee,
                              int invoiceKind);
    // The balance once the settlement entered so far is counted.
    static qint64 withSettlement(qint64 balanceWithInvoice, qint64 paid, int invoiceKind);
    // The part of the invoice not settled yet, 0 once it is settled.
    static qint64 unsettled(qint64 invoiceFee, qint64 paid);
    // The amount that settles the account (Ctrl+Space), from the balance
    // with the settlement.
    static qint64 settlingAmount(qint64 balanceWithSettlement, int invoiceKind);
    // The balance in digits of its size with separators and its side.
    static QString text(qint64 balance);
};
