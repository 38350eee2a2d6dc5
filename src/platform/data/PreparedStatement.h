#pragma once

#include <QSqlQuery>
#include <QVariantList>

class Database;

// A statement prepared once and run many times with positional values ("?"),
// for the bulk work of a procedure that walks a great many rows (a full stock
// re-post): preparing each statement again would cost more than running it.
// Rows are read once, in order; other statements may run on the connection
// between them. Used inside a procedure's transaction, after the
// procedure has written through Database, so that a lost connection is told
// as a lost write.
class PreparedStatement
{
public:
    PreparedStatement(Database &db, const QString &sql);   // throws DbError

    void run(const QVariantList &values = {});             // throws DbError
    bool next() { return m_query.next(); }
    QVariant value(int column) const { return m_query.value(column); }

private:
    QSqlQuery m_query;
    QString m_sql;
};
