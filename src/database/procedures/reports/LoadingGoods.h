#pragma once

#include "platform/data/DataSet.h"

class Database;

// The goods of the invoices that leave together, summed per goods item in
// its whole unit and its part unit (AV_ExportStuff_FromStore_IDMn): the
// loading list of the store. The invoices come as one text of ids, however
// many fit in it; every id is bound, none pasted.
class LoadingGoods
{
public:
    explicit LoadingGoods(Database &db) : m_db(db) {}

    DataSet of(const QString &invoiceIds) const;

private:
    Database &m_db;
};
