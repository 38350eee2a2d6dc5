#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

class Database;

// Running numbers of documents: the number within the year of a voucher, the
// number within the kind of an invoice or a cheque document. A number is
// taken by raising the series' row in DocNumber inside the caller's
// transaction: on PostgreSQL the row stays locked until that transaction
// ends, so a second workstation saving at the same time waits and then gets
// the next number instead of the same one. Numbers stay gapless: a save
// that fails gives its number back with its rollback.
class DocumentNumbers
{
public:
    // The next number of the series in the fiscal period. seedSql answers the
    // largest number already used (":years" and seedParams bound) and starts a series that
    // has no row yet, so documents written before the series existed count.
    static int next(Database &db, const QString &series, int years, const QString &seedSql,
                    const QVariantMap &seedParams = {});
    // count numbers of the series at once, as count calls of next() in a row
    // would take them; answers the first.
    static int nextBlock(Database &db, const QString &series, int years, const QString &seedSql,
                         const QVariantMap &seedParams, int count);

    // The same number, taken as the last work of the caller's transaction
    // (CommitWork) and written into the document by apply. A save that writes
    // rows, vouchers and stock for a while then holds the series' lock only
    // while it commits, and workstations saving one kind queue that short
    // time instead of the whole save. Outside a transaction it is taken at
    // once. A save asks for its voucher's number before its document's, so
    // every save takes the series' locks in the same order.
    static void nextAtCommit(Database &db, const QString &series, int years, const QString &seedSql,
                             const QVariantMap &seedParams, std::function<void(int)> apply);
    // count numbers taken so at once; apply gets the first.
    static void blockAtCommit(Database &db, const QString &series, int years, const QString &seedSql,
                              const QVariantMap &seedParams, int count, std::function<void(int first)> apply);
};
