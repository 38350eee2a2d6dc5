#pragma once

#include "database/vocabulary/InvoiceVoucherRows.h"
#include "platform/data/DataSet.h"

#include <QtGlobal>

class Database;

// A stored invoice or store document as its automatic voucher takes it: the
// header, the user who posts it, and the voucher rows' input worked out from
// the stored rows and lines as the invoice form works them.
class StoredInvoiceVoucher
{
public:
    // The header's posting columns; empty when there is no such document.
    static DataSet head(Database &db, qint64 id);
    // The user whose automatic accounts the document posts on: the last
    // editor, else its maker.
    static int userOf(const DataSet &head);
    static InvoiceVoucherRows::Input input(Database &db, const DataSet &head, int user);
    // The user's automatic account of a unit.
    static InvoiceVoucherRows::AutoAccount autoAccounts(Database &db, int user);
};
