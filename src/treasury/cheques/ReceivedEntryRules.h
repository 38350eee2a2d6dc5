#pragma once

#include "treasury/cheques/ChequeVoucherRow.h"

#include <QString>
#include <QtGlobal>

// The rules of the received-cheque entry that need no screen: which grid
// rows are cheques, the "+" key of the amount, and the message of a type
// whose notes account the user has not set up.
class ReceivedEntryRules
{
public:
    using Voucher = ChequeVoucherOption;

    // A row is a cheque when it has a bank code, a bank name, a number and
    // an amount above 0.
    static bool isComplete(qint64 bankCode, const QString &bankName, const QString &number, qint64 fee);
    // At save the bank code is not asked for: a row is dropped only when its
    // bank name or number is empty or its amount 0.
    static bool isSaved(const QString &bankName, const QString &number, qint64 fee);

    // The message for a type whose received-notes account is not set.
    static QString missingNotesAccount(int commercialType);

    // "+" in the amount multiplies it by 1000 while it is at most 999,999,999.
    static qint64 thousandsKey(qint64 fee);
};
