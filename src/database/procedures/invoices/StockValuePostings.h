#pragma once

#include <QList>
#include <QtGlobal>

class Database;

// Brings the voucher rows that carry a goods document's stock value (the
// cost-of-sale pair of a sale or sale return, the rows of a store receipt
// or issue) to the value its rows move at in the kardex now, after a
// recomputation changed it. Only those rows change: an amount that differs
// is updated in place, a pair a value of nothing had left out is added with
// the description of the document's value row, and a pair the value no
// longer needs is removed. A document whose voucher posts nothing (its
// voucher switched off) is left as it is.
class StockValuePostings
{
public:
    explicit StockValuePostings(Database &db) : m_db(db) {}

    // The documents of one kind.
    void repost(int kind, const QList<qint64> &documents);
    // A document that posts its stock value in a voucher another document
    // wrote (a sale a settlement of pre-invoices made, in the settlement's
    // voucher): its rows brought to the kardex's value, or added to the
    // voucher its header names when it has none yet.
    void postInItsVoucher(qint64 document);

private:
    QList<qint64> withVoucherRows(int kind, const QList<qint64> &documents);
    void repostOne(qint64 document);

    Database &m_db;
};
