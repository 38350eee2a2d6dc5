#pragma once

#include <QStringList>

class DatabaseServer;
class ProcedureRegistry;

// The company databases a server holds, as AV_AllDBInSql lists them: the
// ids a second workstation may join. PostgreSQL answers on its maintenance
// database; the embedded engine on any company file of the data folder,
// which lists its neighbours.
class ServerCompanies
{
public:
    // The ids in order; throws DbError when the server cannot be read.
    static QStringList ids(const DatabaseServer &server, const ProcedureRegistry &registry, const QString &prefix);
};
