/*
 * Runs a named procedure through the registry on this object's database.
 */
#include "CompanyConnection.h"

#include "ProcedureRegistry.h"

DataSet CompanyConnection::call(const QString &name, const ProcParams &params)
{
    return m_registry.call(m_db, name, params);
}
