#pragma once

#include <QString>
#include <QtGlobal>

// What the choice of a received-cheque operation means for its form: the
// caption of the account box, whether the user chooses the account, and
// the filters the cheque picker opens with.
class ReceivedOperationChoice
{
public:
    // The operations in the order of the form's radio buttons.
    static constexpr int kOperations[] = {134, 32, 33, 234, 35, 36, 30};

    static QString accountCaption(int operation);
    // 134, 234, 33 and 32: the user chooses the account; 35 takes the
    // bounced-cheques account, 36 none, 30 the notes account of the cheques.
    static bool userChoosesAccount(int operation);
    // 32 and 234 look for bank accounts (the account lookup's mode 2).
    static int accountLookupMode(int operation);

    struct PickerFilter
    {
        int status = 0;           // 0 none, 111 every status but 1
        qint64 holder = 0;        // Id_AccLast, for 234 only
        QString docDate01, docDate02;
        QString workDate01, workDate02;
    };
    struct DateRanges
    {
        bool byReceipt = false;
        QString receipt01, receipt02;
        bool byDue = false;
        QString due01, due02;
    };
    static PickerFilter pickerFilter(int operation, qint64 formAccount, const DateRanges &dates);
};
