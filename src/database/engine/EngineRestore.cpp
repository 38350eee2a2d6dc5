/*
 * Builds the replacement beside the live company, checks it there, and lets renames do the swap,
 * so a failure during loading or checking costs only the new copy. SQLite goes through a file
 * copy; PostgreSQL goes through pg_restore into a second database, driven from a connection to the
 * server's own database. Both paths end in checkedVersion, then run the hook, and only after that
 * close the company connection. Each failure handler clears the copy and rethrows, with the
 * company reopened if it had been closed.
 */
#include "EngineRestore.h"

#include "PostgresTool.h"
#include "SqliteIntegrityCheck.h"

#include "database/CompanySchema.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>

namespace {

const QString kVersionTable = QStringLiteral("SchemaVersion");

// Relies on the scripts being listed in ascending version order, as it takes the last one. With no
// scripts the answer is 0, and checkedVersion then refuses any version above 0.
int newestKnownVersion()
{
    const QList<SchemaRunner::Script> scripts = CompanySchema::scripts();
    return scripts.isEmpty() ? 0 : scripts.last().version;
}

// A backup of one of our companies, from this program or an older one.
int checkedVersion(Database &restored)
{
    // Asked first, because the SELECT below would fail with the engine's own error on a database
    // without this table.
    if (!restored.tableExists(kVersionTable))
        throw DbError(QStringLiteral("فایل پشتیبان، پایگاه داده این برنامه نیست"));
    const int version = restored.scalar(QStringLiteral("SELECT COALESCE(MAX(Version), 0) FROM SchemaVersion")).toInt();
    // Equal and older versions pass: with 12 as the newest known, 3 and 12 are accepted and 13
    // throws. An empty version table counts as 0 through COALESCE and passes too.
    if (version > newestKnownVersion())
        throw DbError(QStringLiteral("فایل پشتیبان از نسخه تازه تر برنامه است (%1)").arg(version));
    return version;
}

// Pads to four digits, so 7 gives "SchemaVersion 0007"; a longer number is kept whole.
QString versionText(int version)
{
    return kVersionTable + QLatin1Char(' ') + QStringLiteral("%1").arg(version, 4, 10, QLatin1Char('0'));
}

// Checks an SQLite copy that may be opened and changed (its journal mode).
int checkSqliteCopy(const QString &copy)
{
    Database restored(ConnectionSettings::sqlite(copy));
    restored.open();
    const QString verdict = SqliteIntegrityCheck::verdictOf(restored);
    // The verdict can hold one line for each fault, so the message takes only its first 200
    // characters.
    if (verdict != QLatin1String("ok"))
        throw DbError(QStringLiteral("فایل پشتیبان سالم نیست: %1").arg(verdict.left(200)));
    const int version = checkedVersion(restored);
    // Back to a single file: the copy may take the company file's place.
    restored.scalar(QStringLiteral("PRAGMA journal_mode = DELETE"));
    // Closed before returning, because the callers go on to rename the file or delete its folder.
    restored.close();
    return version;
}

void copyFile(const QString &from, const QString &to)
{
    // QFile::copy refuses to overwrite, so a file left by an earlier run has to go first.
    QFile::remove(to);
    if (!QFileInfo(from).isFile() || !QFile::copy(from, to))
        throw DbError(QStringLiteral("فایل پشتیبان %1 خوانده نشد").arg(from));
}

QString pgServerDatabase()
{
    return QStringLiteral("postgres");
}

// The table of contents of a pg_dump archive; refuses any other file.
QByteArray archiveContents(const ConnectionSettings &company, const QString &file)
{
    if (!QFileInfo(file).isFile())
        throw DbError(QStringLiteral("فایل پشتیبان %1 پیدا نشد").arg(file));
    // With -l the tool only lists the archive and restores nothing. A file it can't read makes it
    // exit with an error, which PostgresTool::run turns into a DbError.
    return PostgresTool::run(EngineRestore::pgRestoreProgram(), QStringLiteral("pg_restore"), company,
                             {QStringLiteral("-l"), file});
}

// Sessions pg_restore works with at once; the server shares the machine's
// cores with them.
int restoreJobs()
{
    // Half the cores, kept between 1 and 4: 6 cores give 3 jobs, 16 give 4, and a single core
    // gives 0 raised to 1.
    return std::clamp(QThread::idealThreadCount() / 2, 1, 4);
}

// Results are ignored, since a side file that doesn't exist is the normal case.
void removeSqliteSideFiles(const QString &file)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"})
        QFile::remove(file + QLatin1String(suffix));
}

// Renames over an existing file in one step, as the platform allows.
bool replaceFile(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString EngineRestore::pgRestoreProgram()
{
    return PostgresTool::find("VARDA_PG_RESTORE", QStringLiteral("pg_restore"));
}

EngineRestore::Details EngineRestore::inspect(const ConnectionSettings &company, const QString &backupFile)
{
    if (company.engine == SqlDialect::Engine::Postgres) {
        const QByteArray contents = archiveContents(company, backupFile);
        // Lower-casing the listing finds the table whether its name was stored in mixed case or
        // folded by the server. The listing holds no row values, so this branch answers the
        // table's name without a version number.
        if (!contents.toLower().contains("table public schemaversion"))
            throw DbError(QStringLiteral("فایل پشتیبان، پایگاه داده این برنامه نیست"));
        return {QStringLiteral("PostgreSQL"), kVersionTable};
    }
    // The check changes the journal mode, so it works on a copy and leaves the backup file as it
    // was. The folder deletes itself with its contents when this goes out of scope, also after a
    // throw.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw DbError(QStringLiteral("پوشه موقت برای بررسی فایل پشتیبان ساخته نشد"));
    const QString copy = scratch.filePath(QStringLiteral("check.sqlite"));
    copyFile(backupFile, copy);
    return {QStringLiteral("SQLite"), versionText(checkSqliteCopy(copy))};
}

QString EngineRestore::location(const ConnectionSettings &company)
{
    if (company.engine == SqlDialect::Engine::Postgres)
        return QStringLiteral("%1:%2/").arg(company.host).arg(company.port);
    return QFileInfo(company.filePath).absolutePath() + QLatin1Char('/');
}

void EngineRestore::restore(const QString &backupFile)
{
    if (m_company.dialect().isPostgres())
        restorePostgres(backupFile);
    else
        restoreSqlite(backupFile);
}

void EngineRestore::restoreSqlite(const QString &backupFile)
{
    const QString target = m_company.settings().filePath;
    // Kept in the company file's own folder, so the later rename stays within one file system.
    const QString partial = target + QStringLiteral(".restore");
    try {
        copyFile(backupFile, partial);
        // SQLite would take a stale journal under this name as belonging to the new copy, so this
        // must come before checkSqliteCopy opens it.
        removeSqliteSideFiles(partial);
        checkSqliteCopy(partial);
        if (m_beforeSwap)
            m_beforeSwap();
        // The last connection folds the journal back into the file and
        // takes its side files away; a side file left means another
        // connection still holds the company.
        m_company.scalar(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
        m_company.close();
        const QFileInfo wal(target + QStringLiteral("-wal"));
        // An empty file passes, as it holds no changes that could be lost, and is removed below.
        if (wal.exists() && wal.size() > 0)
            throw DbError(QStringLiteral("پایگاه داده هنوز در دست برنامه دیگری است"));
        // The old database's journal must not lie beside the new file under the same name, or
        // SQLite would try to apply it to the restored data.
        removeSqliteSideFiles(target);
        if (!replaceFile(partial, target))
            throw DbError(QStringLiteral("فایل پایگاه داده %1 جایگزین نشد").arg(target));
    } catch (...) {
        // The company file is still the old one here, as the rename is the last step of the try
        // block.
        QFile::remove(partial);
        removeSqliteSideFiles(partial);
        if (!m_company.isOpen())
            m_company.open();
        throw;
    }
    m_company.open();
}

void EngineRestore::restorePostgres(const QString &backupFile)
{
    const ConnectionSettings company = m_company.settings();
    // Called only for its throw: a file that is no archive is refused before any database is
    // created.
    archiveContents(company, backupFile);
    // PostgreSQL can't drop or rename the database a session is connected to, so these statements
    // run from another one.
    Database server(company.withDatabase(pgServerDatabase()));
    server.open();
    const QString fresh = company.databaseName + QStringLiteral("_restore");
    const QString quotedFresh = server.dialect().quoteIdentifier(fresh);
    // Clears what an interrupted restore may have left; for a company "shop" the name is
    // "shop_restore".
    server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedFresh));
    // template0 accepts an encoding other than the template's own and brings in no local additions
    // that could clash with the archive's objects.
    server.execDdl(QStringLiteral("CREATE DATABASE %1 ENCODING 'UTF8' TEMPLATE template0").arg(quotedFresh));
    try {
        // The tables load and their indexes build several at once, each
        // job on its own session of the fresh database.
        PostgresTool::run(pgRestoreProgram(), QStringLiteral("pg_restore"), company,
                          {QStringLiteral("--no-owner"), QStringLiteral("--no-privileges"),
                           QStringLiteral("--exit-on-error"), QStringLiteral("--jobs=%1").arg(restoreJobs()),
                           QStringLiteral("-d"), fresh, backupFile});
        {
            // The block ends this connection's scope before the swap, because a session in the
            // fresh database would stand in the way of its rename.
            Database restored(company.withDatabase(fresh));
            restored.open();
            checkedVersion(restored);
        }
        if (m_beforeSwap)
            m_beforeSwap();
        swapPostgres(server, fresh);
    } catch (...) {
        server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(quotedFresh));
        if (!m_company.isOpen())
            m_company.open();
        throw;
    }
    // The settings still hold the same name, which now leads to the restored database.
    m_company.open();
}

// Our single-user step: no new session may enter the company, the others
// are ended, and the fresh database takes the company's name. Undone when
// any step fails.
void EngineRestore::swapPostgres(Database &server, const QString &fresh)
{
    const QString name = m_company.settings().databaseName;
    const SqlDialect &d = server.dialect();
    const QString quoted = d.quoteIdentifier(name);
    const QString old = d.quoteIdentifier(name + QStringLiteral("_old"));
    m_company.close();
    // An "_old" database left from an earlier run would make the first rename fail.
    server.execDdl(QStringLiteral("DROP DATABASE IF EXISTS %1").arg(old));
    // Comes before the sessions are ended, so that their programs can't connect again at once. It
    // stands outside the try block because nothing needs undoing if it fails.
    server.execDdl(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(quoted));
    bool renamed = false;
    try {
        const QVariantMap of{{QStringLiteral("n"), name}};
        // COUNT makes the call run for each matching session while returning a single row for
        // scalar to read.
        server.scalar(QStringLiteral("SELECT COUNT(pg_terminate_backend(pid)) FROM pg_stat_activity "
                                     "WHERE datname = :n AND pid <> pg_backend_pid()"),
                      of);
        // An ended session takes a moment to leave.
        for (int wait = 0; wait < 100; ++wait) {
            // Up to 100 rounds of 50 ms, about 5 seconds plus the queries. If sessions remain
            // after that, the rename below fails and the handler undoes the step.
            if (server.scalar(QStringLiteral("SELECT COUNT(*) FROM pg_stat_activity WHERE datname = :n"), of)
                    .toInt()
                == 0)
                break;
            QThread::msleep(50);
        }
        server.execDdl(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(quoted, old));
        renamed = true;
        // For "shop" the order is shop to shop_old, then shop_restore to shop. The connection ban
        // belongs to the database and not to its name, so it moves away with the old one and the
        // new "shop" accepts sessions.
        server.execDdl(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(d.quoteIdentifier(fresh), quoted));
    } catch (...) {
        // The name goes back first, because the next statement addresses the database by it.
        if (renamed)
            server.execDdl(QStringLiteral("ALTER DATABASE %1 RENAME TO %2").arg(old, quoted));
        server.execDdl(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS true").arg(quoted));
        throw;
    }
    // Until this line the old data still exists under the "_old" name.
    server.execDdl(QStringLiteral("DROP DATABASE %1").arg(old));
}
