#pragma once

#include "database/vocabulary/ChequeEntryVoucherRows.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class ProcedureCaller;

// The voucher a cheque document posts: both sides, only the notes side, or
// none at all.
enum class ChequeVoucherOption { Full, NotesSideOnly, None };

// One automatic voucher row a cheque posts (AC_ConfigRowDoc_Insert): an
// amount on one side, the source kind and id it came from (a header, or a
// line of the document), the document whose posting it is (0: the source
// itself), its cost centre and project, in currency 1, never edited or seen
// yet.
struct ChequeVoucherRow
{
    qint64 voucher = 0;
    qint64 account = 0;
    QString text;
    qint64 debit = 0;
    qint64 credit = 0;
    int sourceKind = 0;
    qint64 sourceId = 0;
    qint64 cost = 0;
    qint64 project = 0;
    qint64 user = 0;
    qint64 document = 0;

    void insert(ProcedureCaller &caller) const;
    // Many rows in one bulk write (AC_ConfigRowDoc_InsertRows), stored as
    // insert() stores each.
    static void insertMany(ProcedureCaller &caller, const QList<ChequeVoucherRow> &rows);
    // A cheque document's rows into its voucher, under the document's kind,
    // its header and the saving user.
    static void insertAll(ProcedureCaller &caller, qint64 voucher, int kind, qint64 document, qint64 user,
                          const QList<ChequeEntryVoucherRows::Row> &rows);
};
