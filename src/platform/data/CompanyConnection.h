#pragma once

#include "ProcedureCaller.h"

class Database;
class ProcedureRegistry;

// The procedure caller of one open company database: the registry's bodies
// run on that connection. Data sets open through it.
class CompanyConnection : public ProcedureCaller
{
public:
    CompanyConnection(const ProcedureRegistry &registry, Database &db)
        : m_registry(registry), m_db(db) {}

    DataSet call(const QString &name, const ProcParams &params) override;
    Database &db() const { return m_db; }
    const ProcedureRegistry &registry() const { return m_registry; }

private:
    const ProcedureRegistry &m_registry;
    Database &m_db;
};
