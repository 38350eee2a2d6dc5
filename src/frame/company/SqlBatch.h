#pragma once

#include <QString>
#include <QStringList>

class Database;

// SQL typed by hand and run as one batch. PostgreSQL takes a batch of
// statements in one call; SQLite runs one statement a call, so the text is
// cut into its statements first (semicolons inside quotes and comments do
// not cut).
class SqlBatch
{
public:
    static QStringList statements(const QString &text);
    // Throws DbError at the first failing statement.
    static void run(Database &db, const QString &text);
};
