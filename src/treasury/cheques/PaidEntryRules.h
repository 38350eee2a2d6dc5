#pragma once

#include <QString>
#include <QtGlobal>

// The rules of the paid-cheque entry that need no screen: which grid rows
// are cheques and the message of a type whose notes-payable account the
// user has not set up.
class PaidEntryRules
{
public:
    // A row is a finished cheque when it has a receiver (id and name), a
    // number and an amount above 0.
    static bool isComplete(qint64 receiver, const QString &receiverName, const QString &number, qint64 fee);
    // At save an amount other than 0 is enough.
    static bool isSaved(qint64 receiver, const QString &receiverName, const QString &number, qint64 fee);

    // The message for a type whose notes-payable account is not set.
    static QString missingNotesAccount(int commercialType);
};
