/*
 * Opens the company a copy reads from and holds a transaction on it for the object's lifetime. The
 * name is checked before anything is opened, and the destructor ends the transaction by rollback.
 */
#include "CopySource.h"

#include "database/engine/CompanyId.h"
#include "database/engine/DatabaseServer.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QFileInfo>

CopySource::CopySource(Database &target, const QString &catalog)
{
    if (!CompanyId::isDatabaseName(catalog))
        throw DbError(QStringLiteral("Not a company database name: %1").arg(catalog.left(60)));
    if (catalog.compare(catalogOf(target), Qt::CaseInsensitive) == 0)
        throw DbError(QStringLiteral("A company cannot be copied into itself: %1").arg(catalog));
    m_db = DatabaseServer::serving(target.settings()).openExisting(catalog);
    // PostgreSQL accepts the isolation level only before the first query of a transaction, so
    // nothing may be read between these two steps.
    m_db->beginTransaction();
    // One snapshot for every read of the copy.
    if (m_db->dialect().isPostgres())
        m_db->execDdl(QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ, READ ONLY"));
}

CopySource::~CopySource()
{
    try {
        m_db->rollback();
    } catch (...) {
        // nothing was written; the connection closes anyway
    }
}

QString CopySource::catalogOf(const Database &db)
{
    // SQLite has no catalog name, so the file name without its last suffix stands for it.
    const ConnectionSettings &s = db.settings();
    return s.engine == SqlDialect::Engine::Sqlite ? QFileInfo(s.filePath).completeBaseName() : s.databaseName;
}
