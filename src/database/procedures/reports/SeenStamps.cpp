/*
 * Keeps the stamps a user sets on voucher rows in the table UserViewRowDoc. Reading goes by user
 * and account, while storing and removing go by user and row. The class holds only a reference to
 * the database, so each call acts on the table directly.
 */
#include "database/procedures/reports/SeenStamps.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/SqlDialect.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kStampInput = 1;
constexpr int kTextLength = 10;

// Serves as the SELECT list and, split at comma and blank, as the column names of the empty set;
// keep that exact separator.
const QString kColumns = u"IDUser, IDAcc, IDRowDoc, Date4Sel, Time4Sel, ID_Input"_s;

} // namespace

DataSet SeenStamps::none()
{
    return DataSet(kColumns.split(u", "_s));
}

DataSet SeenStamps::of(qint64 user, qint64 account)
{
    return m_db.query(u"SELECT "_s + kColumns
                          + u" FROM UserViewRowDoc WHERE IDUser = :user AND IDAcc = :acc ORDER BY IDRowDoc"_s,
                      {{u"user"_s, user}, {u"acc"_s, account}});
}

void SeenStamps::store(const Stamp &stamp)
{
    // A row id of 0 or less is turned down without a query.
    const bool voucherRow = stamp.row > 0
                            && m_db.scalar(u"SELECT COUNT(*) FROM RowDoc WHERE id = :row"_s, {{u"row"_s, stamp.row}})
                                       .toLongLong()
                                   > 0;
    if (stamp.user <= 0 || !voucherRow)
        throw DbError(u"ردیف سند برای نشان گذاری یافت نشد"_s);
    // The key is user and row, so stamping a row again from another account moves the stamp to
    // that account.
    m_db.exec(m_db.dialect().upsert(u"UserViewRowDoc"_s,
                                    {u"IDUser"_s, u"IDAcc"_s, u"IDRowDoc"_s, u"Date4Sel"_s, u"Time4Sel"_s, u"ID_Input"_s},
                                    {u"IDUser"_s, u"IDRowDoc"_s}),
              {{u"IDUser"_s, stamp.user},
               {u"IDAcc"_s, stamp.account},
               {u"IDRowDoc"_s, stamp.row},
               {u"Date4Sel"_s, stamp.date.trimmed().left(kTextLength)},
               {u"Time4Sel"_s, QString(stamp.time).remove(u' ').left(kTextLength)},
               {u"ID_Input"_s, kStampInput}});
}

void SeenStamps::remove(qint64 user, qint64 row)
{
    m_db.exec(u"DELETE FROM UserViewRowDoc WHERE IDUser = :user AND IDRowDoc = :row"_s,
              {{u"user"_s, user}, {u"row"_s, row}});
}
