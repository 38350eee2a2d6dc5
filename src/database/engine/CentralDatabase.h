#pragma once

#include <QString>

class Database;

// The central server's database ("VardaMovadian"): the date of the newest
// database scripts, kept in its table DBDetails (schema VardaAcc on
// PostgreSQL, the bare name in an embedded file, which has no schemas).
namespace CentralDatabase {

// Limits every statement of the session (PostgreSQL; nothing on SQLite).
void limitStatements(Database &db, int seconds);
// The script date of the first row, trimmed; empty when there is no row.
QString lastUpdate(Database &db);
// Sets the date of every row.
void setLastUpdate(Database &db, const QString &date);

} // namespace CentralDatabase
