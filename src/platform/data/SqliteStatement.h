#pragma once

#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

struct EngineValue;
struct sqlite3;
struct sqlite3_stmt;

// A statement prepared on an SQLite connection's own handle. The driver's
// binding formats a placeholder name and looks it up for every value it
// binds; a statement that binds millions of values (a full stock re-post)
// binds them here directly instead. It runs on the same handle, so it is
// part of whatever transaction the connection has open.
class SqliteStatement
{
public:
    // The connection's SQLite handle, or nullptr when the connection is not
    // an open SQLite one.
    static sqlite3 *handleOf(const QSqlDatabase &db);
    // How many values one statement on the connection may bind.
    static int variableLimit(sqlite3 *db);

    SqliteStatement(sqlite3 *db, const QString &sql);   // throws DbError
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // Binds the values in order and runs the statement up to its first row.
    void run(const QVariantList &values);               // throws DbError
    // The same run with the values bound one by one (indexes from 1)
    // between start() and finish(), for a bulk write that binds millions of
    // typed values with no QVariant each.
    void start();
    void bindInteger(int index, qint64 value);          // throws DbError
    void bindReal(int index, double value);             // throws DbError
    // The text must stay as it is until the statement runs again or goes.
    void bindText(int index, QByteArrayView utf8);      // throws DbError
    void bind(int index, const QVariant &value);        // throws DbError
    void finish();                                      // throws DbError
    // Moves to the next row: the first call answers the row run() reached.
    bool next();                                        // throws DbError
    QVariant value(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView utf8(int column) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The value typed as the connection's Qt driver hands it (a null is an
    // empty text). A text equal to above (the column's value in the row
    // before) is that one, shared (RepeatedText).
    QVariant driverValue(int column, const QVariant *above = nullptr) const;
    // The value as the engine holds it, typed as driverValue() types it;
    // its text is valid until the next row is read.
    EngineValue engineValue(int column) const;

private:
    void check(int rc) const;
    bool step();
    [[noreturn]] void fail(const QString &what) const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QString m_sql;
    bool m_rowWaiting = false;
    bool m_done = true;
};
