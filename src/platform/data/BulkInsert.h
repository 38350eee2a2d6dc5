#pragma once

#include "CopyText.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

class Database;
class PostgresCopy;
class PreparedStatement;
class SqliteStatement;
struct pg_conn;
struct sqlite3;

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
    // A row given value by value in the columns' order and ended by
    // endRow(), for a procedure that writes millions of rows: the values are
    // held as they are typed, with no QVariant each. Written as add() writes
    // the same values.
    BulkInsert &operator<<(qint64 value);
    BulkInsert &operator<<(int value) { return *this << qint64(value); }
    BulkInsert &operator<<(double value);
    BulkInsert &operator<<(const QString &value);
    void endRow();                       // throws DbError; may write the rows held
    // Runs before each write of held rows: what the rows take the place of
    // goes first (rows removed before their new ones go in).
    void beforeWrite(std::function<void()> step) { m_beforeWrite = std::move(step); }
    // On PostgreSQL the copy stays open from the first write of held rows
    // to flush(), so that the server takes in rows while the program makes
    // the next ones: a first posting of a million kardex rows. Until
    // flush(), nothing else may run on the connection. Elsewhere it changes
    // nothing.
    void streamUntilFlush() { m_streaming = true; }
    // Writes the rows held.
    void flush();                        // throws DbError
    qsizetype held() const { return m_rows; }

private:
    // One value held for SQLite or another engine: a whole number, a real,
    // a UTF-8 text among m_texts or any other value among m_others. For
    // PostgreSQL the values are held in COPY's text form (m_copy).
    struct Cell
    {
        enum class Kind : quint8 { Integer, Real, Text, Other };
        Kind kind;
        union {
            qint64 integer;
            double real;
            qsizetype at;
        };
        qsizetype size = 0;
    };

    void hold(const QVariant &value);
    void push(const Cell &cell);
    QVariant variantOf(const Cell &cell) const;
    QByteArrayView textOf(const Cell &cell) const;
    QString insertOf(qsizetype rows) const;
    void sendHeld();
    void clearHeld();
    void insertRows();
    void insertSqlite(SqliteStatement &statement, qsizetype from, qsizetype cells) const;
    void insertOther(PreparedStatement &statement, qsizetype from, qsizetype cells) const;

    Database &m_db;
    QString m_table;
    QStringList m_columns;
    pg_conn *m_postgres = nullptr;
    sqlite3 *m_sqlite = nullptr;
    qsizetype m_rowsPerStatement = 1;
    CopyText m_copy;
    std::vector<Cell> m_cells;
    QByteArray m_texts;
    QVariantList m_others;
    // Values given to the row being built.
    qsizetype m_given = 0;
    qsizetype m_rows = 0;
    std::function<void()> m_beforeWrite;
    bool m_streaming = false;
    std::unique_ptr<PostgresCopy> m_openCopy;
    std::unique_ptr<SqliteStatement> m_fullSqlite;
    std::unique_ptr<PreparedStatement> m_fullStatement;
};
