/*
 * Turns an operation code into settings for its form. The functions are static and keep nothing
 * between calls, so the form can ask again whenever the operation changes.
 */
#include "treasury/cheques/ReceivedOperationChoice.h"

#include "database/vocabulary/ChequeRules.h"

using namespace Qt::Literals::StringLiterals;

QString ReceivedOperationChoice::accountCaption(int operation)
{
    switch (operation) {
    case ChequeRules::CollectDirectly:
        return u"وصولی به حساب"_s;
    case ChequeRules::CollectFromCollection:
        return u"بانک پذیرنده"_s;
    case ChequeRules::Endorse:
        return u"دریافت کننده"_s;
    case ChequeRules::ToCollection:
        return u"بانک پذيرنده"_s;
    case ChequeRules::Bounce:
        return u"اسناد برگشتی"_s;
    case ChequeRules::ReturnToPayer:
        return u"پرداخت کننده"_s;
    default:
        // A code without a case of its own gets this caption, not an empty one.
        return u"اسناد دريافتی"_s;
    }
}

bool ReceivedOperationChoice::userChoosesAccount(int operation)
{
    switch (operation) {
    case ChequeRules::CollectDirectly:
    case ChequeRules::CollectFromCollection:
    case ChequeRules::Endorse:
    case ChequeRules::ToCollection:
        return true;
    default:
        // An unknown code also ends here, so the account is not opened to the user by accident.
        return false;
    }
}

int ReceivedOperationChoice::accountLookupMode(int operation)
{
    return operation == ChequeRules::ToCollection || operation == ChequeRules::CollectFromCollection ? 2 : 0;
}

ReceivedOperationChoice::PickerFilter ReceivedOperationChoice::pickerFilter(int operation, qint64 formAccount,
                                                                            const DateRanges &dates)
{
    PickerFilter f;
    f.status = ChequeRules::pickerStatus(operation);
    // For other operations the holder stays 0 and formAccount is ignored.
    if (operation == ChequeRules::CollectFromCollection)
        f.holder = formAccount;
    // The two ranges are independent, and one that is switched off leaves its dates empty even
    // when the form has them filled in.
    if (dates.byReceipt) {
        f.docDate01 = dates.receipt01;
        f.docDate02 = dates.receipt02;
    }
    if (dates.byDue) {
        f.workDate01 = dates.due01;
        f.workDate02 = dates.due02;
    }
    return f;
}
