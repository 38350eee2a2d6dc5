#pragma once

class Database;

// A step inside a transaction that may fail without failing the whole: its
// work is undone alone when it fails, and the transaction goes on. keep()
// ends the step; it answers false (and undoes the step) when a procedure
// inside it was rolled back even though no exception came out. A scope left
// without keep() rolls back to where it began.
class SavepointScope
{
public:
    explicit SavepointScope(Database &db);
    ~SavepointScope();
    SavepointScope(const SavepointScope &) = delete;
    SavepointScope &operator=(const SavepointScope &) = delete;

    bool keep();

private:
    Database &m_db;
    int m_mark = 0;
    bool m_done = false;
};
