#pragma once

#include <QString>

// The document kinds an invoice's settlement writes, by the invoice kind: a
// sale (6) and a purchase return (16) receive, a purchase (7) and a sale
// return (15) pay. Any other kind (pre-invoices and orders) has none, and
// its settlement stores nothing.
struct SettlementKinds
{
    int ID_InputDoc_41Cash = 0;
    int ID_InputDoc_4Check = 0;
    int ID_InputDoc_4Bank = 0;
    int ID_InputDoc_4Other = 0;
    int ID_InputDoc_4Installment = 0;

    static SettlementKinds of(int invoiceKind);
    // Kinds 6 and 16: the means debit their own account and credit the customer.
    static bool receives(int invoiceKind) { return invoiceKind == 6 || invoiceKind == 16; }
    static bool pays(int invoiceKind) { return invoiceKind == 7 || invoiceKind == 15; }
    // "فروش", "خرید", "برگشت از فروش", "برگشت از خرید", otherwise "-".
    static QString invoiceCaption(int invoiceKind);
    // "کارت" for a sale, "بانک" for the other three kinds.
    static QString cardCaption(int invoiceKind);

    bool any() const { return ID_InputDoc_41Cash != 0; }
};
