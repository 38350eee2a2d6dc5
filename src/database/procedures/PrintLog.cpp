/*
 * Helpers for showing who printed a document and when: one reads all user names into a hash, the
 * other joins date and time.
 */
#include "database/procedures/PrintLog.h"

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

using namespace Qt::Literals::StringLiterals;

QHash<qint64, QString> PrintLog::userNames(Database &db)
{
    QHash<qint64, QString> names;
    const DataSet users = db.query(u"SELECT ID, UserName FROM TableK"_s);
    for (const QVariantList &row : users.allRows())
        names.insert(row.at(0).toLongLong(), row.at(1).toString());
    return names;
}

QString PrintLog::printedAt(const QString &date, const QString &time)
{
    // Trimming drops the joining blank when either part is empty.
    return (date + u' ' + time).trimmed();
}
