#pragma once

#include "database/engine/DatabaseServer.h"
#include "platform/data/ProcedureCaller.h"

#include <QString>
#include <memory>
#include <optional>

class Database;
class ProcedureRegistry;

// The auxiliary connection of the shared procedure object: it stays pointed
// at the database the last connection test named, so the auxiliary data
// set runs its procedures there (copying between companies works on the
// target this way). The connection opens at the first call after it was
// pointed and stays open until it is pointed elsewhere.
class LocalWorkConnection : public ProcedureCaller
{
public:
    LocalWorkConnection();
    ~LocalWorkConnection() override;

    // The procedures the auxiliary data set may run; until set, a call
    // fails.
    void setRegistry(const ProcedureRegistry *registry) { m_registry = registry; }

    void point(const DatabaseServer &server, const QString &database);
    QString database() const { return m_database; }
    bool isOpen() const { return bool(m_db); }
    void close();

    // Throws DbError when nothing is pointed at, no procedures are known or
    // the database does not open.
    DataSet call(const QString &name, const ProcParams &params) override;

private:
    const ProcedureRegistry *m_registry = nullptr;
    std::optional<DatabaseServer> m_server;
    QString m_database;
    std::unique_ptr<Database> m_db;
};
