#pragma once

#include <memory>

class CompanyConnection;
class Database;
class HubEnvironment;
class ProcedureCaller;

// The database behind the hub's company connection: the program's connection
// slot while it is open, or a connection made straight on a database. Null
// when no company is open.
Database *companyDatabase(ProcedureCaller &connection);

// A caller straight on that database, for writers that need the database
// itself (a transaction around several calls, row sets applied through it);
// null when no company is open.
std::unique_ptr<CompanyConnection> companyConnection(HubEnvironment &env);
