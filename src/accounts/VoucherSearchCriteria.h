#pragma once

#include "platform/data/ProcParams.h"

#include <QString>
#include <functional>

// The search of the voucher search form: which field it searches by and
// the typed values, checked and turned into the parameters of
// AV_ViewRowMainDoc. A refused search names its message and the field that
// takes the focus.
class VoucherSearchCriteria
{
public:
    enum Code { ById = 1, ByFinalNumber = 2, ByDate = 4, ByDescription = 5, ByAmount = 6 };
    enum class Side { Debit, Credit, Both };

    int code = ById;
    QString id;
    QString finalNumber;
    QString date;
    QString description;
    QString amount;
    Side side = Side::Debit;

    struct Outcome
    {
        bool ok = false;
        QString message;      // empty when the date check showed its own
        QString focusField;   // objectName of the field to focus
        ProcParams params;
    };

    // Trims and normalizes the fields (an empty id, final number or amount
    // becomes "0"; the fields the code does not use are cleared) and checks
    // them; dateCheck is the shared date check, which shows its own message.
    Outcome check(int yearsId, const std::function<bool(const QString &)> &dateCheck);

    // The amount as a 64-bit number, separators removed; false when it is
    // not one.
    static bool readAmount(const QString &text, qint64 &value);
};
