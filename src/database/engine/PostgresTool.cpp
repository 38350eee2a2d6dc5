/*
 * Finds a PostgreSQL client program and runs it to its end, blocking the calling thread. An empty
 * path from find is accepted by run, which reports it as a missing program.
 */
#include "PostgresTool.h"

#include "platform/data/DbError.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

QString PostgresTool::find(const char *variable, const QString &name)
{
    const QString chosen = qEnvironmentVariable(variable).trimmed();
    // A variable that names no executable gives an empty path; the PATH is not searched as a
    // second choice.
    if (!chosen.isEmpty())
        return QFileInfo(chosen).isExecutable() ? chosen : QString();
    return QStandardPaths::findExecutable(name);
}

QByteArray PostgresTool::run(const QString &program, const QString &name, const ConnectionSettings &s,
                             const QStringList &arguments)
{
    if (program.isEmpty())
        throw DbError(QStringLiteral("برنامه %1 روی این رایانه پیدا نشد").arg(name));
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGPASSWORD"), s.password);
    // At least 1, since libpq reads 0 as waiting without limit.
    env.insert(QStringLiteral("PGCONNECT_TIMEOUT"), QString::number(qMax(1, s.connectTimeoutSeconds)));
    tool.setProcessEnvironment(env);
    // With --no-password the tool fails when a password is missing, where a prompt would wait for
    // an answer nobody can give.
    QStringList all{QStringLiteral("--no-password"), QStringLiteral("-h"), s.host, QStringLiteral("-p"),
                    QString::number(s.port), QStringLiteral("-U"), s.user};
    tool.start(program, all + arguments);
    if (!tool.waitForStarted())
        throw DbError(QStringLiteral("برنامه %1 اجرا نشد: %2").arg(name, tool.errorString()));
    // No time limit, as a large database may take long.
    tool.waitForFinished(-1);
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        throw DbError(QStringLiteral("برنامه %1 کار را تمام نکرد: %2")
                          .arg(name, QString::fromLocal8Bit(tool.readAllStandardError()).trimmed()));
    return tool.readAllStandardOutput();
}
