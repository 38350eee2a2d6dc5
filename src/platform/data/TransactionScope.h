#pragma once

class Database;

// Opens a transaction for the lifetime of the scope. commit() ends it; a
// scope left without commit (an error, an exception) rolls it back.
class TransactionScope
{
public:
    explicit TransactionScope(Database &db);
    ~TransactionScope();
    TransactionScope(const TransactionScope &) = delete;
    TransactionScope &operator=(const TransactionScope &) = delete;

    void commit();

private:
    Database &m_db;
    bool m_done = false;
};
