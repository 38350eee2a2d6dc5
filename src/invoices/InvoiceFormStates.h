#pragma once

// Which commands of the invoice form are open in each of its states. The
// voucher print (Bit_PrintMulti) always follows the invoice print.
class InvoiceFormStates
{
public:
    enum class State { Browse, NewEntry, EditEntry };

    struct Buttons
    {
        bool workPanel = false;
        bool newButton = false;
        bool edit = false;
        bool cancel = false;
        bool save = false;
        bool print = false;
        bool printMulti = false;
        bool exit = false;
        bool reviewLabel = false;
        bool operator==(const Buttons &) const = default;
    };

    static Buttons buttonsOf(State state);

    // The edit of a saved invoice whose voucher carries a final number is
    // open only to an administrator, after the warnings; to anyone else it
    // is refused without a message.
    enum class FinalVoucherEdit { Allowed, AskAdministrator, Refused };
    static FinalVoucherEdit finalVoucherEdit(bool voucherIsFinal, bool userIsAdministrator);

    // PgUp and PgDn page through saved invoices only in browse and with the
    // report right of the kind.
    static bool canPage(bool editEnabled, bool hasReportRight) { return editEnabled && hasReportRight; }
};
