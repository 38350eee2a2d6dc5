#include "ConnectionCheck.h"

#include "database/engine/DatabaseServer.h"

#include "platform/data/Database.h"

#include <QTcpSocket>

ConnectionCheck::Result ConnectionCheck::check(const DatabaseServer &server, const QString &catalog)
{
    try {
        server.checkReachable();
    } catch (const std::exception &) {
        // The server refuses or never answers; whether anything listens on
        // its port tells a refused login from a server out of reach.
        return server.isEmbedded() || !answersOnItsPort(server) ? ServerUnreachable : LoginRefused;
    }
    if (catalog.isEmpty())
        return Connected;
    try {
        if (!server.databaseExists(catalog))
            return DatabaseMissing;
        server.openExisting(catalog);
        return Connected;
    } catch (const std::exception &) {
        // The database is there but will not open: the login may not
        // connect to it, or the embedded file cannot be read.
        return server.isEmbedded() ? ServerUnreachable : LoginRefused;
    }
}

bool ConnectionCheck::answersOnItsPort(const DatabaseServer &server)
{
    const ConnectionSettings where = server.serverSettings();
    QTcpSocket socket;
    socket.connectToHost(where.host, quint16(where.port));
    const bool answered = socket.waitForConnected(qMax(1, where.connectTimeoutSeconds) * 1000);
    socket.abort();
    return answered;
}

QString ConnectionCheck::text(Result result)
{
    switch (result) {
    case Connected:
        return QStringLiteral("ارتباط درست است");
    case ServerUnreachable:
        return QStringLiteral("خطا در ارتباط: سرور پایگاه داده در دسترس نیست");
    case LoginRefused:
        return QStringLiteral("خطا در ارتباط: سرور نام کاربر یا رمز پایگاه داده را نپذیرفت");
    case DatabaseMissing:
        return QStringLiteral("خطا در ارتباط: پایگاه داده این شرکت روی سرور نیست");
    }
    return QStringLiteral("خطا در ارتباط");
}
