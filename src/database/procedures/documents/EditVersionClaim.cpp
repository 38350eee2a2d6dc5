/*
 * Checks a table name against a fixed list and raises that header's EditVersion in one conditional
 * UPDATE, so comparing and taking the number cannot be split by another save.
 */
#include "database/procedures/documents/EditVersionClaim.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

QString EditVersionClaim::tableOf(const QString &name)
{
    static const QStringList tables{u"MainWorkOnStuff"_s, u"MainChek"_s, u"MainMadeStuff"_s,
                                    u"MainMaterial4Stuff"_s, u"MainDoc"_s};
    for (const QString &table : tables)
        if (table.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return table;
    throw DbError(u"جدول %1 شماره ویرایش ندارد"_s.arg(name.trimmed()));
}

qint64 EditVersionClaim::claim(Database &db, const QString &table, qint64 id, qint64 expected)
{
    // A table name cannot be bound as a value, so only the list's own spelling goes into the SQL.
    const QString known = tableOf(table);
    QVariantMap params{{u"id"_s, id}};
    QString sql = u"UPDATE %1 SET EditVersion = EditVersion + 1 WHERE id = :id"_s.arg(known);
    if (expected >= 0) {
        sql += u" AND EditVersion = :expected"_s;
        params.insert(u"expected"_s, expected);
    }
    // With 4 expected and 5 stored the WHERE finds no row, and -1 comes back.
    if (db.exec(sql, params) == 0)
        return -1;
    return db.scalar(u"SELECT EditVersion FROM %1 WHERE id = :id"_s.arg(known), {{u"id"_s, id}}).toLongLong();
}
