/*
 * Maps a form state to the commands open in it, and decides how far a saved invoice may be edited
 * by its voucher.
 */
#include "invoices/InvoiceFormStates.h"

InvoiceFormStates::Buttons InvoiceFormStates::buttonsOf(State state)
{
    // The flags all start false, so a case names just what it opens; EditEntry adds print to the
    // NewEntry set.
    Buttons b;
    switch (state) {
    case State::Browse:
        b.newButton = b.edit = b.print = b.exit = b.reviewLabel = true;
        break;
    case State::NewEntry:
        b.workPanel = b.cancel = b.save = true;
        break;
    case State::EditEntry:
        b.workPanel = b.cancel = b.save = b.print = true;
        break;
    }
    b.printMulti = b.print;
    return b;
}

InvoiceFormStates::FinalVoucherEdit InvoiceFormStates::finalVoucherEdit(bool voucherIsFinal,
                                                                        bool userIsAdministrator)
{
    if (!voucherIsFinal)
        return FinalVoucherEdit::Allowed;
    return userIsAdministrator ? FinalVoucherEdit::AskAdministrator : FinalVoucherEdit::Refused;
}
