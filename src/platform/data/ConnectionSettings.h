#pragma once

#include "SqlDialect.h"

#include <QString>

// Where a company database lives: an SQLite file, or a database on a
// PostgreSQL server reached with a login.
struct ConnectionSettings
{
    SqlDialect::Engine engine = SqlDialect::Engine::Sqlite;
    QString filePath;        // SQLite
    QString host;            // PostgreSQL
    int port = 5432;
    QString databaseName;
    QString user;
    QString password;        // kept in memory only
    int connectTimeoutSeconds = 10;

    static ConnectionSettings sqlite(const QString &filePath);
    // "host=... port=... user=... password=... dbname=..." (libpq keyword form)
    static ConnectionSettings fromPostgresKeywords(const QString &keywords);

    ConnectionSettings withDatabase(const QString &name) const;
    QString describe() const;   // for messages and logs: never holds the password
};
