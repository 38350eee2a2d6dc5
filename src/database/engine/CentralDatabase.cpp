/*
 * Reads and writes the script date and the message templates through a Database the caller
 * supplies. The dialect picks each table's name, which is put into the SQL text because an
 * identifier cannot be bound; the values travel as named parameters.
 */
#include "database/engine/CentralDatabase.h"

#include "platform/data/Database.h"
#include "platform/data/DataSet.h"
#include "platform/data/DbError.h"
#include "platform/data/TransactionScope.h"

namespace {

QString detailsTable(Database &db)
{
    return db.dialect().isPostgres() ? QStringLiteral("VardaAcc.DBDetails") : QStringLiteral("DBDetails");
}

QString messagesTable(Database &db)
{
    return db.dialect().isPostgres() ? QStringLiteral("VardaAcc.TBTextMessage") : QStringLiteral("TBTextMessage");
}

constexpr int kTextMessageWidth = 50;

} // namespace

void CentralDatabase::limitStatements(Database &db, int seconds)
{
    // PostgreSQL counts in milliseconds, so 30 becomes 30000; 0 switches the limit off.
    if (db.dialect().isPostgres())
        db.execDdl(QStringLiteral("SET statement_timeout = %1").arg(seconds * 1000));
}

QString CentralDatabase::lastUpdate(Database &db)
{
    const DataSet row =
        db.query(QStringLiteral("SELECT ID, LastUpDate FROM %1 ORDER BY ID").arg(detailsTable(db)) + db.dialect().limit(1));
    if (row.IsEmpty())
        return {};
    return row.FieldByName(QStringLiteral("LastUpDate")).AsString().trimmed();
}

void CentralDatabase::setLastUpdate(Database &db, const QString &date)
{
    db.exec(QStringLiteral("UPDATE %1 SET LastUpDate = :d").arg(detailsTable(db)), {{QStringLiteral("d"), date}});
}

DataSet CentralDatabase::textMessages(Database &db, int id)
{
    // One statement serves both uses: id 0 makes the condition true for every row, and an unknown
    // id gives an empty set.
    return db.query(QStringLiteral("SELECT ID, TextMessage FROM %1 WHERE (:id = 0 OR ID = :id) ORDER BY ID")
                        .arg(messagesTable(db)),
                    {{QStringLiteral("id"), id}});
}

void CentralDatabase::putTextMessage(Database &db, int id, const QString &text)
{
    // 0 already means "all rows" in textMessages, so a template stored under it could not be
    // fetched alone.
    if (id < 1)
        throw DbError(QStringLiteral("A message template needs an id of 1 or more"));
    const QVariantMap row{{QStringLiteral("id"), id}, {QStringLiteral("t"), text.left(kTextMessageWidth)}};
    TransactionScope tx(db);
    // Deleting first works whether the id had no row, one or several; the commit is reached only
    // after both statements succeeded.
    db.exec(QStringLiteral("DELETE FROM %1 WHERE ID = :id").arg(messagesTable(db)), {{QStringLiteral("id"), id}});
    db.exec(QStringLiteral("INSERT INTO %1 (ID, TextMessage) VALUES (:id, :t)").arg(messagesTable(db)), row);
    tx.commit();
}
