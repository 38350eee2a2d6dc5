#pragma once

#include <QVariantList>

class Database;

// On PostgreSQL, the statements run while this lives may scan a large table
// with up to `workers` workers beside the server's own process, however
// little the planner thinks they gain: it counts every row handed over by a
// worker as dear, and so reads a period's headers, most rows of a wide
// table, alone. The settings hold for the transaction only and are put back
// as they were when this goes, for what the caller's transaction runs next.
// On SQLite it does nothing.
class ParallelScan
{
public:
    ParallelScan(Database &db, int workers);
    ~ParallelScan();
    ParallelScan(const ParallelScan &) = delete;
    ParallelScan &operator=(const ParallelScan &) = delete;

private:
    Database &m_db;
    QVariantList m_before;   // the settings as they were; empty on SQLite
};
