#pragma once

#include "platform/data/ConnectionSettings.h"

#include <QString>
#include <QStringList>

// One run of a PostgreSQL client program (pg_dump, pg_restore) against a
// server: the login goes through the environment, never the command line,
// which other users of the machine can read. Throws DbError with the
// program's own complaint when it cannot start or fails.
class PostgresTool
{
public:
    // The program named by the environment variable when set (an
    // installation whose PostgreSQL tools lie elsewhere), else the one on
    // the PATH; empty when there is none.
    static QString find(const char *variable, const QString &name);

    // Runs the program with the connection options of the settings and the
    // arguments after them; answers what it wrote on standard output.
    static QByteArray run(const QString &program, const QString &name, const ConnectionSettings &s,
                          const QStringList &arguments);
};
