#pragma once

#include "treasury/cheques/ReceivedOperationChoice.h"

#include <QString>
#include <QtGlobal>

// What the choice of a paid-cheque operation means for its form: the radio
// button and caption of each operation, the caption of the account box, how
// the account is looked up and the filters the cheque picker opens with.
// Passing (24) and bringing back from passed (20) take cheques drawn on the
// bank chosen in the form; returned by the payee (25) cheques paid to the
// account chosen there.
class PaidOperationChoice
{
public:
    // The operations in the order of the form's radio buttons.
    static constexpr int kOperations[] = {24, 25, 20};

    static const char *radioName(int operation);
    static QString radioCaption(int operation);
    static QString accountCaption(int operation);

    // The account lookup: 25 offers the payees of paid cheques (the custom
    // list "MainChek" of kind 2, source 11); 20 and 24 the bank accounts.
    struct Lookup
    {
        quint16 subAcc = 0;
        int documentKind = 0;
        QString idList;
        qint32 source = 0;
    };
    static Lookup accountLookup(int operation);

    struct PickerFilter : ReceivedOperationChoice::PickerFilter
    {
        qint64 bank = 0;    // IdAcc_Bank4OutChek
        qint64 payee = 0;   // Lv01_IdAcc
    };
    static PickerFilter pickerFilter(int operation, qint64 formAccount,
                                     const ReceivedOperationChoice::DateRanges &dates);
};
