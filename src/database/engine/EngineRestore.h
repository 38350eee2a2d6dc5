#pragma once

#include "platform/data/ConnectionSettings.h"

#include <QString>
#include <functional>

class Database;

// Puts a company database back from a backup the engine wrote (see
// EngineBackup). The backup is checked before anything of the company is
// touched: SQLite's copy must pass the whole integrity check
// (SqliteIntegrityCheck) and carry our SchemaVersion table at a version this
// program knows; PostgreSQL's archive is restored into a fresh database and
// checked there. Only then is the
// company replaced: the SQLite file through a temporary name renamed over
// it, the PostgreSQL database by swapping names after the other sessions
// were ended. Any failure leaves the company as it was and its connection
// open. Throws DbError, its text in the user's words.
class EngineRestore
{
public:
    struct Details
    {
        QString dataName;   // what the backup holds ("SQLite", "PostgreSQL")
        QString logName;    // the version table it carries, with its version
    };

    explicit EngineRestore(Database &company) : m_company(company) {}

    // The check alone, on a copy, for a file that may become a restore.
    static Details inspect(const ConnectionSettings &company, const QString &backupFile);
    // Where the company's data lives: the SQLite file's folder, or the
    // PostgreSQL server; ends in a path separator.
    static QString location(const ConnectionSettings &company);

    // Replaces the company database with the backup; the company connection
    // is open again afterwards, on the restored data or, after a failure, on
    // the old.
    void restore(const QString &backupFile);

    // Runs after the backup was checked, just before the company is
    // replaced; a hook that throws stands for a failure of the swap.
    void setBeforeSwap(std::function<void()> hook) { m_beforeSwap = std::move(hook); }

    // VARDA_PG_RESTORE when set, else pg_restore on the PATH; empty when none.
    static QString pgRestoreProgram();

private:
    void restoreSqlite(const QString &backupFile);
    void restorePostgres(const QString &backupFile);
    void swapPostgres(Database &server, const QString &fresh);

    Database &m_company;
    std::function<void()> m_beforeSwap;
};
