#pragma once

#include <QString>
#include <QVariantMap>

class Database;

// Running numbers of documents: the number within the year of a voucher, the
// number within the kind of an invoice or a cheque document. A number is
// taken by raising the series' row in DocNumber inside the caller's
// transaction: on PostgreSQL the row stays locked until that transaction
// ends, so a second workstation saving at the same time waits and then gets
// the next number instead of the same one.
class DocumentNumbers
{
public:
    // The next number of the series in the fiscal period. seedSql answers the
    // largest number already used (":years" and seedParams bound) and starts a series that
    // has no row yet, so documents written before the series existed count.
    static int next(Database &db, const QString &series, int years, const QString &seedSql,
                    const QVariantMap &seedParams = {});
};
