#pragma once

#include <QString>

class DataSet;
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

// The short-message templates the central server keeps for every company
// (table TBTextMessage: ID, TextMessage): all rows by id, or the one of an
// id above 0 (AV_TBTextMessage).
DataSet textMessages(Database &db, int id = 0);
// Template id holds the text (cut to 50 characters) as its only row
// (Ac_TBTextMessage); an id below 1 is refused.
void putTextMessage(Database &db, int id, const QString &text);

} // namespace CentralDatabase
