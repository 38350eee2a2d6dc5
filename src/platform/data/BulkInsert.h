#pragma once

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <memory>

class Database;
class PreparedStatement;
struct pg_conn;

// Rows added to one table in bulk, for a procedure that writes thousands of
// rows at once. The rows are held and written a great many at a time: on
// PostgreSQL in one COPY (PostgresCopy), elsewhere by INSERTs of many rows
// each with bound values, as many as the engine lets one statement bind.
// Nothing runs on the connection between two writes, so other statements
// may run between add() calls; a read of the table sees the held rows only
// after flush().
class BulkInsert
{
public:
    // The table and columns are the program's own names.
    BulkInsert(Database &db, const QString &table, const QStringList &columns);
    ~BulkInsert();
    BulkInsert(const BulkInsert &) = delete;
    BulkInsert &operator=(const BulkInsert &) = delete;

    // One row, its values in the columns' order; may write the rows held.
    void add(const QVariantList &row);   // throws DbError
    // Writes the rows held.
    void flush();                        // throws DbError
    qsizetype held() const { return m_rows; }

private:
    QString insertOf(qsizetype rows) const;
    void insertRows();

    Database &m_db;
    QString m_table;
    QStringList m_columns;
    pg_conn *m_postgres = nullptr;
    qsizetype m_rowsPerStatement = 1;
    QVariantList m_values;
    qsizetype m_rows = 0;
    std::unique_ptr<PreparedStatement> m_fullStatement;
};
