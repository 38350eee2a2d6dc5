#include "database/engine/CentralDatabase.h"

#include "platform/data/Database.h"

namespace {

QString detailsTable(Database &db)
{
    return db.dialect().isPostgres() ? QStringLiteral("VardaAcc.DBDetails") : QStringLiteral("DBDetails");
}

} // namespace

void CentralDatabase::limitStatements(Database &db, int seconds)
{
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
