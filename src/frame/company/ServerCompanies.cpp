/*
 * Lists the ids of the companies on a server by calling one procedure over a connection that fits
 * the engine. The embedded engine has no server connection, so an existing company file is opened
 * to ask on; otherwise the server itself is opened.
 */
#include "ServerCompanies.h"

#include "database/engine/CompanyId.h"
#include "database/engine/DatabaseServer.h"
#include "shared/DatabaseServices.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// Any company file of the embedded engine's folder to ask on; none when the
// folder holds no company.
std::unique_ptr<Database> embeddedCompany(const DatabaseServer &server)
{
    // Sorted by name, so the same folder leads to the same file each time.
    const QStringList files = QDir(server.dataFolder()).entryList({QStringLiteral("*.sqlite")}, QDir::Files, QDir::Name);
    for (const QString &file : files) {
        const QString catalog = QFileInfo(file).completeBaseName();
        // Other SQLite files may lie in the folder; only a name that follows the company pattern
        // is opened.
        if (CompanyId::isDatabaseName(catalog))
            return server.openExisting(catalog);
    }
    return nullptr;
}

} // namespace

QStringList ServerCompanies::ids(const DatabaseServer &server, const ProcedureRegistry &registry, const QString &prefix)
{
    std::unique_ptr<Database> db = server.isEmbedded() ? embeddedCompany(server) : server.openServer();
    QStringList out;
    // A folder without companies gives an empty list, not an error.
    if (!db)
        return out;
    // Declared after db, so it is destroyed before the database it works on.
    CompanyConnection connection(registry, *db);
    DataSet rows = connection.call(QStringLiteral("AV_AllDBInSql"),
                                   {{QStringLiteral("@NameDB"), prefix},
                                    {QStringLiteral("@IdWork"), DatabaseServices::kListCompanies}});
    for (rows.First(); !rows.Eof(); rows.Next())
        out << rows.FieldByName(QStringLiteral("CompID")).AsString();
    return out;
}
