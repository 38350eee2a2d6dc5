#pragma once

#include <QString>

class Database;
struct ConnectionSettings;

// A full copy of a company database in one file, made by the engine: SQLite
// writes a copy of the open database (VACUUM INTO), PostgreSQL's pg_dump
// writes its custom archive (-Fc). The copy is written under a temporary
// name and renamed when complete. Throws DbError on failure.
class EngineBackup
{
public:
    static void write(Database &db, const ConnectionSettings &database, const QString &targetFile);

    // The program that dumps PostgreSQL databases; replaceable for tests.
    static QString pgDumpProgram();
};
