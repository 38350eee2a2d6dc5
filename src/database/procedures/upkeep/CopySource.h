#pragma once

#include <QString>
#include <memory>

class Database;

// The company a copy reads from, opened beside the target's connection on
// the same server and read in one read-only transaction: every table it
// gives comes from one moment of the source, whatever other workstations
// save there meanwhile. The source is never written.
class CopySource
{
public:
    // Throws DbError for a name that is no company database, for the target
    // itself and for a source that does not open.
    CopySource(Database &target, const QString &catalog);
    ~CopySource();

    Database &db() { return *m_db; }

    // The company database name of a connection ("DBVarda0001").
    static QString catalogOf(const Database &db);

private:
    std::unique_ptr<Database> m_db;
};
