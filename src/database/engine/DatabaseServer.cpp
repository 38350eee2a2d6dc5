/*
 * Turns a provider, a server text and a login into connections to company databases. The
 * constructor settles the engine once, and the later methods branch on it: they work on files in
 * the data folder or send statements to PostgreSQL's maintenance database. Company names pass
 * through physicalName before they reach a path or SQL, while fixed names take the separate check
 * in namedDatabaseSettings. openExisting and openServer hand the caller an open connection; the
 * other server-level methods use one that lasts for the call.
 */
#include "database/engine/DatabaseServer.h"

#include "database/engine/CompanyId.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The position carries the meaning: engineFor switches on it and serving passes 0 and 1, so
// reordering the list would change engines.
const QStringList kProviders = {QStringLiteral("SQLOLEDB.1;"), QStringLiteral("SQLNCLI10.1;"),
                                QStringLiteral("SQLNCLI11.1;")};

// The side files SQLite keeps beside a database.
const QStringList kSideSuffixes = {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")};

// "host", "host:port" or SQL Server's "host,port".
void splitHostPort(const QString &text, QString &host, int &port)
{
    const QString t = text.trimmed();
    // The last separator counts, and only when a number follows. "db1,1500" gives db1 and 1500;
    // "db1:x" stays whole as the host with port 5432; "db1:0" gives db1 with port 5432.
    const int sep = qMax(t.lastIndexOf(QLatin1Char(':')), t.lastIndexOf(QLatin1Char(',')));
    bool ok = false;
    const int p = sep > 0 ? t.mid(sep + 1).toInt(&ok) : 0;
    host = ok ? t.left(sep).trimmed() : t;
    port = ok && p > 0 ? p : 5432;
}

} // namespace

QString DatabaseServer::providerOfIndex(int index)
{
    return index >= 0 && index < kProviders.size() ? kProviders.at(index) : QString();
}

int DatabaseServer::indexOfProvider(const QString &provider4Sql)
{
    // Gives -1 for an unknown provider, which engineFor then treats like index 2.
    return int(kProviders.indexOf(provider4Sql.trimmed()));
}

bool DatabaseServer::namesThisComputer(const QString &serverText)
{
    const QString t = serverText.trimmed().toLower();
    // "localhost" is not among these, so with the default provider it means a PostgreSQL server on
    // this machine.
    return t.isEmpty() || t == QLatin1String(".") || t == QLatin1String("(local)") || t.contains(QLatin1Char('\\'));
}

SqlDialect::Engine DatabaseServer::engineFor(const QString &provider4Sql, const QString &serverText)
{
    switch (indexOfProvider(provider4Sql)) {
    case 0:
        return SqlDialect::Engine::Sqlite;
    case 1:
        return SqlDialect::Engine::Postgres;
    default:
        return namesThisComputer(serverText) ? SqlDialect::Engine::Sqlite : SqlDialect::Engine::Postgres;
    }
}

DatabaseServer::DatabaseServer(const QString &provider4Sql, const QString &serverText, const QString &user,
                               const QString &password, const QString &dataFolder, int connectTimeoutSeconds)
    : m_engine(engineFor(provider4Sql, serverText)), m_dataFolder(dataFolder)
{
    // Filled for the embedded engine too, though databaseSettings then takes only the timeout from
    // it.
    m_server.engine = m_engine;
    splitHostPort(serverText, m_server.host, m_server.port);
    m_server.user = user;
    m_server.password = password;
    m_server.connectTimeoutSeconds = connectTimeoutSeconds;
    // Server-level work needs a database that exists before any company does, and PostgreSQL
    // cannot drop the one a session is connected to. withDatabase puts a company's name in its
    // place.
    m_server.databaseName = QStringLiteral("postgres");
}

DatabaseServer DatabaseServer::serving(const ConnectionSettings &company)
{
    // The folder of the company's own file becomes the data folder, so its sibling databases are
    // found beside it.
    if (company.engine == SqlDialect::Engine::Sqlite)
        return DatabaseServer(providerOfIndex(0), embeddedServerText(), QString(), QString(),
                              QFileInfo(company.filePath).absolutePath(), company.connectTimeoutSeconds);
    // Index 1 fixes the engine; with index 2 a host text such as "." would turn it into the
    // embedded one.
    return DatabaseServer(providerOfIndex(1), QStringLiteral("%1:%2").arg(company.host).arg(company.port), company.user,
                          company.password, QString(), company.connectTimeoutSeconds);
}

QString DatabaseServer::describe() const
{
    return isEmbedded() ? QStringLiteral("sqlite:%1").arg(m_dataFolder) : m_server.describe();
}

QString DatabaseServer::physicalName(const QString &catalog) const
{
    // Letters and digits alone can pass, so the name cannot carry a path separator or a quote into
    // the file name or the SQL built from it.
    if (!CompanyId::isDatabaseName(catalog))
        throw DbError(QStringLiteral("Not a company database name: %1").arg(catalog.left(60)));
    // PostgreSQL folds unquoted names to lower case; keeping them lower lets
    // its own tools name the database without quotes.
    return isEmbedded() ? catalog : catalog.toLower();
}

QString DatabaseServer::embeddedFile(const QString &catalog) const
{
    return QDir(m_dataFolder).filePath(physicalName(catalog) + QStringLiteral(".sqlite"));
}

ConnectionSettings DatabaseServer::databaseSettings(const QString &catalog) const
{
    if (isEmbedded()) {
        ConnectionSettings s = ConnectionSettings::sqlite(embeddedFile(catalog));
        s.connectTimeoutSeconds = m_server.connectTimeoutSeconds;
        return s;
    }
    return m_server.withDatabase(physicalName(catalog));
}

ConnectionSettings DatabaseServer::namedDatabaseSettings(const QString &name) const
{
    // One letter and up to 62 more characters make 63, the longest identifier PostgreSQL keeps by
    // default.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z][A-Za-z0-9_]{0,62}$"));
    if (!plain.match(name).hasMatch())
        throw DbError(QStringLiteral("Not a database name: %1").arg(name.left(60)));
    if (isEmbedded())
        return ConnectionSettings::sqlite(QDir(m_dataFolder).filePath(name + QStringLiteral(".sqlite")));
    return m_server.withDatabase(name.toLower());
}

ConnectionSettings DatabaseServer::serverSettings() const
{
    return m_server;
}

std::unique_ptr<Database> DatabaseServer::openExisting(const QString &catalog) const
{
    const ConnectionSettings settings = databaseSettings(catalog);
    // SQLite creates a missing file on opening, so a wrong name would yield a new, empty database.
    // PostgreSQL refuses an unknown database by itself.
    if (isEmbedded() && !QFileInfo(settings.filePath).isFile())
        throw DbError(QStringLiteral("Cannot open %1: the database does not exist").arg(settings.describe()));
    auto db = std::make_unique<Database>(settings);
    db->open();
    return db;
}

std::unique_ptr<Database> DatabaseServer::openServer() const
{
    if (isEmbedded())
        throw DbError(QStringLiteral("The embedded engine has no server to connect to"));
    auto db = std::make_unique<Database>(serverSettings());
    db->open();
    return db;
}

void DatabaseServer::checkReachable() const
{
    if (isEmbedded()) {
        // This is more than a test: mkpath creates the folder and its missing parents, and
        // succeeds when they exist. createDatabase counts on that before it opens a file.
        if (!QDir().mkpath(m_dataFolder))
            throw DbError(QStringLiteral("Cannot reach the data folder %1").arg(m_dataFolder));
        return;
    }
    Database server(serverSettings());
    server.open();
}

bool DatabaseServer::databaseExists(const QString &catalog) const
{
    if (isEmbedded())
        return QFileInfo(embeddedFile(catalog)).exists();
    Database server(serverSettings());
    server.open();
    // datname is compared by exact case, so the lower-case physical name is needed: "DBVarda0001"
    // is looked up as "dbvarda0001".
    return server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_database WHERE datname = :n"),
                         {{QStringLiteral("n"), physicalName(catalog)}})
               .toLongLong()
           > 0;
}

QStringList DatabaseServer::leftoverFiles(const QString &catalog) const
{
    QStringList found;
    if (!isEmbedded())
        return found;
    // SQLite pairs these files with a database by name alone, so old ones could be taken for those
    // of a new database. For DBVarda0001 the first one looked for is "DBVarda0001.sqlite-wal".
    const QString file = embeddedFile(catalog);
    for (const QString &suffix : kSideSuffixes)
        if (QFileInfo::exists(file + suffix))
            found << file + suffix;
    return found;
}

void DatabaseServer::createDatabase(const QString &catalog) const
{
    if (isEmbedded()) {
        checkReachable();
        // A file that already exists is opened and kept, whereas CREATE DATABASE fails for a taken
        // name; databaseExists tells the two cases apart beforehand.
        Database fresh(databaseSettings(catalog));
        fresh.open();   // SQLite makes the file on first open
        fresh.close();
        return;
    }
    Database server(serverSettings());
    server.open();
    // template0 accepts any encoding, while template1 would insist on its own. The name cannot be
    // bound as a parameter, hence the quoting.
    server.execDdl(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0")
                       .arg(server.dialect().quoteIdentifier(physicalName(catalog))));
}

void DatabaseServer::dropDatabase(const QString &catalog) const
{
    if (isEmbedded()) {
        const QString file = embeddedFile(catalog);
        // The database file goes first: if it cannot be deleted, the side files are still
        // untouched. Files that are not there are skipped, so dropping a missing embedded database
        // succeeds.
        for (const QString &path : QStringList{file} + leftoverFiles(catalog))
            if (QFileInfo::exists(path) && !QFile::remove(path))
                throw DbError(QStringLiteral("Cannot delete %1").arg(path));
        return;
    }
    Database server(serverSettings());
    server.open();
    // Unlike the embedded branch this fails for a missing database, and also while other sessions
    // are connected to it.
    server.execDdl(QStringLiteral("DROP DATABASE %1").arg(server.dialect().quoteIdentifier(physicalName(catalog))));
}
