#include "EngineBackup.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

void dumpPostgres(const ConnectionSettings &s, const QString &file)
{
    const QString program = EngineBackup::pgDumpProgram();
    if (program.isEmpty())
        throw DbError(QStringLiteral("برنامه پشتیبان گیری PostgreSQL (pg_dump) روی این رایانه پیدا نشد"));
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
        throw DbError(QStringLiteral("برنامه pg_dump اجرا نشد: %1").arg(dump.errorString()));
    dump.waitForFinished(-1);
    if (dump.exitStatus() != QProcess::NormalExit || dump.exitCode() != 0)
        throw DbError(QStringLiteral("برنامه pg_dump پشتیبان نساخت: %1")
                          .arg(QString::fromLocal8Bit(dump.readAllStandardError()).trimmed()));
}

} // namespace

QString EngineBackup::pgDumpProgram()
{
    const QString chosen = qEnvironmentVariable("VARDA_PG_DUMP").trimmed();
    if (!chosen.isEmpty())
        return QFileInfo(chosen).isExecutable() ? chosen : QString();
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
    // Renaming never replaces a file that is there meanwhile.
    if (!QFile::rename(partial, targetFile)) {
        QFile::remove(partial);
        throw DbError(QStringLiteral("فایل پشتیبان %1 نام گذاری نشد (فایلی با این نام هست)").arg(targetFile));
    }
}
