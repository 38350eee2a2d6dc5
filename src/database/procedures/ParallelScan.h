#pragma once

#include <QVariantList>

class Database;

// On PostgreSQL, the statements run while this lives may scan a large table
// with up to `workers` workers beside the server's own process, although
// the planner counts every row a worker hands over as dear and so reads a
// period's headers, most rows of a wide table, alone. Starting the workers
// is still counted: a statement that reads few rows is run alone. The
// settings hold for the transaction only and are put back as they were
// when this goes, for what the caller's transaction runs next. On SQLite it
// does nothing.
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
