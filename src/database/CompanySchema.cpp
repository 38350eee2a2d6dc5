/*
 * Compares the schema scripts carried in the program's resources with the versions a company
 * database has recorded, and applies them. upgrade does the whole job at once; pendingScripts,
 * applyScript and finishUpgrade split it into steps for a caller that shows progress. The release
 * stamp is separate: recordRelease writes it, and databaseStamp trusts it only when no script is
 * pending.
 */
#include "CompanySchema.h"

#include "database/procedures/invoices/InvoicePayable.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/TransactionScope.h"

#include <QSet>

namespace CompanySchema {

QList<SchemaRunner::Script> scripts()
{
    return SchemaRunner::scriptsInFolder(QStringLiteral(":/schema"));
}

QList<SchemaRunner::Script> pendingScripts(Database &db)
{
    QSet<int> recorded;
    // A database without this table has recorded nothing, so every script counts as pending.
    if (db.tableExists(QStringLiteral("SchemaVersion"))) {
        const DataSet seen = db.query(QStringLiteral("SELECT Version FROM SchemaVersion"));
        for (const QVariantList &row : seen.allRows())
            recorded.insert(row.value(0).toInt());
    }
    QList<SchemaRunner::Script> pending;
    for (const SchemaRunner::Script &script : scripts())
        if (!recorded.contains(script.version))
            pending << script;
    return pending;
}

void applyScript(Database &db, const SchemaRunner::Script &script)
{
    SchemaRunner(db).apply({script});
}

// A script may clear the payable amounts the invoice headers keep, when the
// way they are worked out changes: they are stored again at once.
void finishUpgrade(Database &db, int scriptsRun)
{
    // Only headers with a NULL payable are worked out again, and none when no script ran.
    if (scriptsRun > 0)
        InvoicePayable::store(db, QStringLiteral("SELECT id FROM MainWorkOnStuff WHERE FeePayable IS NULL"));
}

int upgrade(Database &db)
{
    const int ran = SchemaRunner(db).apply(scripts());
    finishUpgrade(db, ran);
    return ran;
}

void runObjectScript(Database &db, const QString &text)
{
    TransactionScope tx(db);
    // The text is expanded for the database's dialect before it is split into statements.
    for (const QString &statement : SchemaRunner::statements(db.dialect().expandScript(text)))
        db.execDdl(statement);
    tx.commit();
}

QString releaseStamp()
{
    // Raised with every release that brings new scripts.
    return QStringLiteral("20261228");
}

bool holdsEveryScript(Database &db)
{
    return pendingScripts(db).isEmpty();
}

QString databaseStamp(Database &db)
{
    if (!holdsEveryScript(db) || !db.tableExists(QStringLiteral("DBDetails")))
        return {};
    return db.scalar(QStringLiteral("SELECT MAX(LastUpDate) FROM DBDetails")).toString().trimmed();
}

void recordRelease(Database &db)
{
    TransactionScope tx(db);
    const QVariantMap stamp{{QStringLiteral("d"), releaseStamp()}};
    // With no WHERE the update stamps every row; a count of 0 means the table is empty, so a row
    // is inserted.
    if (db.exec(QStringLiteral("UPDATE DBDetails SET LastUpDate = :d"), stamp) == 0)
        db.exec(QStringLiteral("INSERT INTO DBDetails (LastUpDate) VALUES (:d)"), stamp);
    tx.commit();
}

} // namespace CompanySchema
