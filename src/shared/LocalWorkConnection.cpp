/*
 * Remembers a server and a database name, opens the connection at the first call and reuses it
 * until close or point drops it.
 */
#include "LocalWorkConnection.h"

#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

LocalWorkConnection::LocalWorkConnection() = default;

// Defined here because the header only forward-declares Database, and unique_ptr needs the
// complete type to delete it.
LocalWorkConnection::~LocalWorkConnection() = default;

void LocalWorkConnection::point(const DatabaseServer &server, const QString &database)
{
    // Without this, call would go on using the old database, since it opens one only when none is
    // held.
    close();
    m_server = server;
    m_database = database;
}

void LocalWorkConnection::close()
{
    // The target is kept, so the next call opens it again.
    m_db.reset();
}

DataSet LocalWorkConnection::call(const QString &name, const ProcParams &params)
{
    if (!m_registry)
        throw DbError(QStringLiteral("The auxiliary connection knows no procedures: %1").arg(name));
    if (!m_server || m_database.isEmpty())
        throw DbError(QStringLiteral("The auxiliary connection names no database: %1").arg(name));
    if (!m_db)
        m_db = m_server->openExisting(m_database);
    return CompanyConnection(*m_registry, *m_db).call(name, params);
}
