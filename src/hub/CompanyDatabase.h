#pragma once

class Database;
class ProcedureCaller;

// The database behind the hub's company connection: the program's connection
// slot while it is open, or a connection made straight on a database. Null
// when no company is open.
Database *companyDatabase(ProcedureCaller &connection);
