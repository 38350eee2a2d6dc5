#pragma once

#include "platform/data/SqliteStatement.h"

// Binds the values given to it in order, typed, from the first placeholder
// of a statement started with it: a back-dated save updates tens of
// thousands of kardex rows, each with no QVariant a value. The caller runs
// the statement with SqliteStatement::finish().
class SqliteBinder
{
public:
    explicit SqliteBinder(SqliteStatement &statement) : m_statement(statement) { m_statement.start(); }

    SqliteBinder &operator<<(qint64 value)
    {
        m_statement.bindInteger(m_at++, value);
        return *this;
    }
    SqliteBinder &operator<<(double value)
    {
        m_statement.bindReal(m_at++, value);
        return *this;
    }

private:
    SqliteStatement &m_statement;
    int m_at = 1;
};
