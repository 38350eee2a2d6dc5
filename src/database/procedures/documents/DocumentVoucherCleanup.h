#pragma once

#include <QtGlobal>

class Database;

// What deleting a document leaves of its automatic voucher: the rows the
// document posted go, and a voucher left without rows goes with them.
class DocumentVoucherCleanup
{
public:
    static void removePostings(Database &db, qint64 voucherId, int kind, qint64 documentId);
    // A voucher without rows and without a final number goes; answers
    // whether the voucher is still there.
    static bool removeIfEmpty(Database &db, qint64 voucherId);
    // An invoice or store document (a MainWorkOnStuff header) posts under its
    // own id only: rows another document posted for it, or named with a
    // number equal to its id, stay.
    static void removeHeaderPostings(Database &db, qint64 voucherId, int kind, qint64 headerId);
    // A cheque, cash or bank document posts under its own id or under the
    // id of each of its lines: both go.
    static void removeChequePostings(Database &db, qint64 voucherId, int kind, qint64 documentId);
    // The rows one line of a document of a kind posted, in whichever voucher
    // they are (a settlement's line posts into its invoice's, an opening
    // cheque into the opening voucher); the document's voucher goes when
    // nothing is left in it. Rows of documents of other kinds stay, whatever
    // ids they name: a line's id and its header's may well be another
    // table's document's too.
    static void removeLinePostings(Database &db, qint64 voucherId, int kind, qint64 lineId, qint64 documentId);
};
