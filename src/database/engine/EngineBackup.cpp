#include "EngineBackup.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace {

void dumpPostgres(const ConnectionSettings &s, const QString &file)
{
    const QString program = EngineBackup::pgDumpProgram();
    if (program.isEmpty())
        throw DbError(QStringLiteral("pg_dump is not installed"));
    QProcess dump;
    // The password goes through the environment, never the command line,
    // which other users of the machine can read.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), s.password);
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(qMax(1, s.connectTimeoutSeconds)));
    dump.setProcessEnvironment(env);
    dump.start(program, {QStringLiteral("-Fc"), QStringLiteral("--no-password"), QStringLiteral("-h"), s.host,
                         QStringLiteral("-p"), QString::number(s.port), QStringLiteral("-U"), s.user,
                         QStringLiteral("-f"), file, QStringLiteral("-d"), s.databaseName});
    if (!dump.waitForStarted())
        throw DbError(QStringLiteral("pg_dump did not start: %1").arg(dump.errorString()));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        throw DbError(QStringLiteral("pg_dump failed: %1").arg(QString::fromLocal8Bit(dump.readAllStandardError()).trimmed()));
}

} // namespace

QString EngineBackup::pgDumpProgram()
{
    return QStandardPaths::findExecutable(QStringLiteral("pg_dump"));
}

void EngineBackup::write(Database &db, const ConnectionSettings &database, const QString &targetFile)
{
    const QString partial = targetFile + QStringLiteral(".part");
    QFile::remove(partial);
    try {
        if (db.dialect().isPostgres())
            dumpPostgres(database, partial);
        else
            db.exec(QStringLiteral("VACUUM INTO :file"), {{QStringLiteral("file"), partial}});
    } catch (...) {
        QFile::remove(partial);
        throw;
    }
    QFile::remove(targetFile);
    if (!QFile::rename(partial, targetFile)) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("Cannot name the backup %1").arg(targetFile));
    }
}
