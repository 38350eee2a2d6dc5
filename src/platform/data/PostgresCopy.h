#pragma once

#include <QString>
#include <QStringList>

class CopyText;
struct pg_conn;

// Rows sent to a table of a PostgreSQL connection in one COPY … FROM STDIN:
// the server takes them as one stream, with no statement a row and no value
// bound one by one. While the copy is open the connection runs nothing
// else, so a copy is opened, filled and finished in one go. It runs on the
// connection's own handle, inside whatever transaction it has open.
class PostgresCopy
{
public:
    // Opens the copy; the table and columns are the program's own names.
    PostgresCopy(pg_conn *db, const QString &table, const QStringList &columns);   // throws DbError
    // A copy not finished is cancelled: none of its rows are written.
    ~PostgresCopy();
    PostgresCopy(const PostgresCopy &) = delete;
    PostgresCopy &operator=(const PostgresCopy &) = delete;

    // Rows gathered for the columns, in their order.
    void add(const CopyText &rows);   // throws DbError
    // Ends the copy; throws DbError when the server refused any row.
    void finish();

private:
    void end(const char *cancelled);
    [[noreturn]] void fail(const QString &what) const;

    pg_conn *m_db = nullptr;
    QString m_sql;
    bool m_open = false;
};
