/*
 * Turns the code of a paid-cheque operation into the names, captions, account lookup and picker
 * filter that belong to it. The functions are static and keep no state, so the same code gives the
 * same answer in any order of calls. The radio name and caption tell three cases apart, with any
 * unlisted code read as the last one; the others split just between ReturnedByPayee and the rest.
 */
#include "treasury/cheques/PaidOperationChoice.h"

#include "database/vocabulary/ChequeRules.h"

using namespace Qt::Literals::StringLiterals;

const char *PaidOperationChoice::radioName(int operation)
{
    switch (operation) {
    case ChequeRules::Pass:
        return "Radio_Cash";
    case ChequeRules::ReturnedByPayee:
        return "Radio_Return";
    default:
        return "Radio_ReturnOut";
    }
}

QString PaidOperationChoice::radioCaption(int operation)
{
    switch (operation) {
    case ChequeRules::Pass:
        return u"پاس کردن"_s;
    case ChequeRules::ReturnedByPayee:
        return u"برگشت زدن از دریافت کننده"_s;
    default:
        return u"برگشت زدن از پاس شده"_s;
    }
}

QString PaidOperationChoice::accountCaption(int operation)
{
    return operation == ChequeRules::ReturnedByPayee ? u"دریافت کننده"_s : u"بانک چک"_s;
}

PaidOperationChoice::Lookup PaidOperationChoice::accountLookup(int operation)
{
    if (operation == ChequeRules::ReturnedByPayee)
        return {0, 2, u"MainChek"_s, 11};
    return {2, 0, QString(), 0};
}

PaidOperationChoice::PickerFilter PaidOperationChoice::pickerFilter(int operation, qint64 formAccount,
                                                                    const ReceivedOperationChoice::DateRanges &dates)
{
    PickerFilter f;
    // Assigns the base part alone, so bank and payee are still 0 here and exactly one of them then
    // receives formAccount.
    static_cast<ReceivedOperationChoice::PickerFilter &>(f) =
        ReceivedOperationChoice::pickerFilter(operation, formAccount, dates);
    if (operation == ChequeRules::ReturnedByPayee)
        f.payee = formAccount;
    else
        f.bank = formAccount;
    return f;
}
