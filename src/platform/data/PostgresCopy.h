#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <string>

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

    // One row, its values in the columns' order.
    void add(const QVariantList &row);   // throws DbError
    // A row given value by value in the columns' order, ended by endRow():
    // each value goes straight into the stream.
    void integer(qint64 value);
    void real(double value);
    void text(QByteArrayView utf8);
    void value(const QVariant &value);
    void endRow();                       // throws DbError
    // Sends what is left and ends the copy; throws DbError when the server
    // refused any row.
    void finish();

private:
    void separate();
    void send();
    void end(const char *cancelled);
    [[noreturn]] void fail(const QString &what) const;

    pg_conn *m_db = nullptr;
    QString m_sql;
    std::string m_buffer;
    qsizetype m_columns = 0;
    // Values of the row being built.
    qsizetype m_given = 0;
    bool m_open = false;
};
