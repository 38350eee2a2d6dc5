#pragma once

#include "platform/data/ConnectionSettings.h"

#include <QStringList>
#include <memory>

class Database;

// Where company databases live, decided here and nowhere else.
//
// The company list names a server in SQL Server's words and the form offers
// three providers. Here: the provider at index 0 ("SQLOLEDB.1;") means the
// embedded engine, SQLite files in the data folder; index 1 ("SQLNCLI10.1;")
// means PostgreSQL; index 2 ("SQLNCLI11.1;", the default) lets the server
// text decide: an SQL Server instance name of this computer - anything with
// a "\" such as "(Local)\SqlVarda", ".", "(local)" or nothing - means the
// embedded engine, any other text names a PostgreSQL server as host or
// host:port. A company "DBVarda0001" is then the file DBVarda0001.sqlite of
// the data folder, or the database dbvarda0001 of the server.
class DatabaseServer
{
public:
    static QString embeddedServerText() { return QStringLiteral("(Local)\\SqlVarda"); }
    // "SQLOLEDB.1;", "SQLNCLI10.1;", "SQLNCLI11.1;"; empty outside 0..2.
    static QString providerOfIndex(int index);
    static int indexOfProvider(const QString &provider4Sql);
    static bool namesThisComputer(const QString &serverText);
    static SqlDialect::Engine engineFor(const QString &provider4Sql, const QString &serverText);

    DatabaseServer(const QString &provider4Sql, const QString &serverText, const QString &user,
                   const QString &password, const QString &dataFolder, int connectTimeoutSeconds = 10);
    // The server a company connection works on, with its login: the other
    // company databases of that server are reached through it.
    static DatabaseServer serving(const ConnectionSettings &company);

    SqlDialect::Engine engine() const { return m_engine; }
    bool isEmbedded() const { return m_engine == SqlDialect::Engine::Sqlite; }
    QString dataFolder() const { return m_dataFolder; }
    QString describe() const;

    // The engine's name of a company database; throws DbError for a name
    // that is not a prefix of letters and a company id.
    QString physicalName(const QString &catalog) const;
    ConnectionSettings databaseSettings(const QString &catalog) const;
    // A database of a fixed name that is no company ("VardaMovadian").
    ConnectionSettings namedDatabaseSettings(const QString &name) const;
    // Opens an existing company database; never creates an embedded file.
    std::unique_ptr<Database> openExisting(const QString &catalog) const;

    // A connection to the server itself, no company chosen (PostgreSQL's
    // maintenance database). Throws DbError; the embedded engine has none.
    std::unique_ptr<Database> openServer() const;

    // Server-level work; each throws DbError on failure.
    void checkReachable() const;
    bool databaseExists(const QString &catalog) const;
    // Files of the embedded engine left by an earlier database of that name.
    QStringList leftoverFiles(const QString &catalog) const;
    void createDatabase(const QString &catalog) const;
    void dropDatabase(const QString &catalog) const;

    // PostgreSQL: the server's host, port and login (its maintenance database).
    ConnectionSettings serverSettings() const;

private:
    QString embeddedFile(const QString &catalog) const;

    SqlDialect::Engine m_engine;
    ConnectionSettings m_server;   // PostgreSQL: host, port, login
    QString m_dataFolder;          // embedded: the folder of the files
};
