/*
 * Builds the settings for an SQLite file or a PostgreSQL login, the latter read from a keyword
 * string, and renders them as one line of text. withDatabase() changes a copy, so one login can
 * serve several databases.
 */
#include "ConnectionSettings.h"

#include <QStringList>

ConnectionSettings ConnectionSettings::sqlite(const QString &filePath)
{
    ConnectionSettings s;
    s.engine = SqlDialect::Engine::Sqlite;
    s.filePath = filePath;
    return s;
}

ConnectionSettings ConnectionSettings::fromPostgresKeywords(const QString &keywords)
{
    ConnectionSettings s;
    s.engine = SqlDialect::Engine::Postgres;
    // Stands unless a dbname part replaces it below.
    s.databaseName = QStringLiteral("postgres");
    const QStringList parts = keywords.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        // The first equals sign ends the key, so password=a=b gives the value a=b; a part without
        // a sign or without a key is passed over.
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = part.left(eq).trimmed().toLower();
        const QString value = part.mid(eq + 1).trimmed();
        // Both keys fill the same field, so the later one wins; keys not named here are ignored.
        if (key == QLatin1String("host") || key == QLatin1String("hostaddr"))
            s.host = value;
        else if (key == QLatin1String("port"))
            s.port = value.toInt();
        else if (key == QLatin1String("user"))
            s.user = value;
        else if (key == QLatin1String("password"))
            s.password = value;
        else if (key == QLatin1String("dbname"))
            s.databaseName = value;
        else if (key == QLatin1String("connect_timeout"))
            s.connectTimeoutSeconds = value.toInt();
    }
    return s;
}

ConnectionSettings ConnectionSettings::withDatabase(const QString &name) const
{
    ConnectionSettings s = *this;
    s.databaseName = name;
    return s;
}

QString ConnectionSettings::describe() const
{
    if (engine == SqlDialect::Engine::Sqlite)
        return QStringLiteral("sqlite:%1").arg(filePath);
    return QStringLiteral("postgresql://%1@%2:%3/%4").arg(user, host).arg(port).arg(databaseName);
}
