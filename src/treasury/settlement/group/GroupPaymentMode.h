#pragma once

#include <QString>

// What the group payment's mode (ID_InputDocMain) decides: the document
// kinds of its five means, the kind the cash and bank list is read for, the
// dialog's title and the caption of its means. A sale (6), a purchase return
// (16), a received installment (320001) and the group receipt (1020100)
// receive; a purchase (7), a sale return (15), a paid installment (230001)
// and the group payment (1020200) pay. Any other mode keeps the kinds of the
// showing before and is titled "عملیات یکپارچه".
struct GroupPaymentMode
{
    int mode = 0;
    int cash = 0;
    int cheque = 0;
    int bank = 0;
    int other = 0;
    int installment = 0;
    int groupListKind = 0;
    QString title;
    QString groupCaption;

    static GroupPaymentMode of(int mode, const GroupPaymentMode &previous);
    static GroupPaymentMode of(int mode) { return of(mode, GroupPaymentMode()); }

    bool isInvoice() const { return mode == 6 || mode == 7 || mode == 15 || mode == 16; }
    bool isInstallment() const { return mode == 320001 || mode == 230001; }
    bool isGroup() const { return mode == 1020100 || mode == 1020200; }
    // Only an invoice has an installment plan of its own.
    bool hasPlan() const { return isInvoice(); }
    bool paysCheques() const { return cheque == 2; }
    // The sign a payment moves the counterpart's balance by: +1 for a sale
    // and a purchase return, -1 for a purchase and a sale return, 0 else.
    int balanceSign() const;
};
