/*
 * Has the engine write a full copy to a ".part" name beside the target, then renames it.
 * PostgreSQL is dumped by an external program that logs in with the given settings, and db only
 * tells the dialect; SQLite copies through db itself and leaves the settings unused.
 */
#include "EngineBackup.h"

#include "PostgresTool.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QFile>

QString EngineBackup::pgDumpProgram()
{
    return PostgresTool::find("VARDA_PG_DUMP", QStringLiteral("pg_dump"));
}

void EngineBackup::write(Database &db, const ConnectionSettings &database, const QString &targetFile)
{
    const QString partial = targetFile + QStringLiteral(".part");
    // VACUUM INTO refuses a file that already has content, so the remains of an interrupted run
    // must go first.
    QFile::remove(partial);
    try {
        if (db.dialect().isPostgres())
            PostgresTool::run(pgDumpProgram(), QStringLiteral("pg_dump"), database,
                              {QStringLiteral("-Fc"), QStringLiteral("-f"), partial, QStringLiteral("-d"),
                               database.databaseName});
        else
            db.exec(QStringLiteral("VACUUM INTO :file"), {{QStringLiteral("file"), partial}});
    } catch (...) {
        // Whatever was thrown, the incomplete copy is removed and the same exception goes on to
        // the caller.
        QFile::remove(partial);
        throw;
    }
    // Renaming never replaces a file that is there meanwhile.
    if (!QFile::rename(partial, targetFile)) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("فایل پشتیبان %1 نام گذاری نشد (فایلی با این نام هست)").arg(targetFile));
    }
}
