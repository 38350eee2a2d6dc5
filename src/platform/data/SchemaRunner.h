#pragma once

#include <QList>
#include <QString>

class Database;

// Applies numbered schema scripts ("0001_company.sql", "0002_....sql") in
// order and records each in the table SchemaVersion, so that a database is
// brought up to date by running only the scripts it has not seen (a script
// numbered below one already applied still runs). Each script runs in its own
// transaction. Scripts use the portable tokens of SqlDialect.
class SchemaRunner
{
public:
    struct Script
    {
        int version = 0;
        QString name;
        QString text;
    };

    explicit SchemaRunner(Database &db) : m_db(db) {}

    static QList<Script> scriptsInFolder(const QString &folder);   // sorted by number
    static QStringList statements(const QString &script);          // split on ';' at line end

    int currentVersion();
    // Applies the scripts not yet recorded, lowest number first; answers how many ran.
    int apply(const QList<Script> &scripts);

private:
    void ensureVersionTable();
    Database &m_db;
};
