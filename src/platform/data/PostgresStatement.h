#pragma once

#include <QByteArray>
#include <QList>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

struct EngineValue;
struct pg_conn;
struct pg_result;

// A statement prepared on a PostgreSQL connection's own handle, with its
// values sent apart from the text. The driver writes every bound value into
// the text of an EXECUTE, which the server parses again on each run; a
// statement that binds millions of values (a full stock re-post) goes
// through here instead. It runs on the same connection, so it is part of
// whatever transaction the connection has open.
//
// The server keeps a statement prepared for its connection: a statement of
// the same text made again on that connection (the next save's) runs at
// once, without being prepared and let go on the way, each a round trip
// more. The connection's owner lets its statements go when its tables
// change (forgetKept) and before it closes (closing).
class PostgresStatement
{
public:
    // The connection's handle, or nullptr when the connection is not an open
    // PostgreSQL one.
    static pg_conn *handleOf(const QSqlDatabase &db);

    // A value as the server reads it in text form (bytes are sent apart,
    // in binary form).
    static QByteArray textOf(const QVariant &value);

    // The "?" placeholders become "$1", "$2", …; quoted text is left alone.
    static QString numberedPlaceholders(const QString &sql);

    // Lets go of the statements kept for the connection that no statement
    // runs at present; one that runs is let go when it ends. For a change
    // of tables, after which a kept statement may answer other columns.
    static void forgetKept(pg_conn *db);
    // The connection closes: its kept statements go with it.
    static void closing(const QSqlDatabase &connection);
    // A statement the server holds prepared for a connection.
    struct Kept;

    PostgresStatement(pg_conn *db, const QString &sql);   // throws DbError
    ~PostgresStatement();
    PostgresStatement(const PostgresStatement &) = delete;
    PostgresStatement &operator=(const PostgresStatement &) = delete;

    // Runs the statement with the values in order; its rows are fetched whole.
    void run(const QVariantList &values);                 // throws DbError
    // The same with the rows taken one by one as the server sends them, for
    // a long answer worked through while the server still reads it. No
    // other statement may run on the connection until the last row is read
    // or the statement is gone.
    void runRowByRow(const QVariantList &values);         // throws DbError
    bool next();
    QVariant value(int column) const;
    qint64 integer(int column) const;
    double real(int column) const;
    QByteArrayView utf8(int column) const;
    int columnCount() const;
    QString columnName(int column) const;
    // The value typed as the connection's Qt driver hands it: whole numbers
    // of 2 and 4 bytes as int, of 8 bytes as qlonglong (qulonglong when not
    // negative), decimals as double, a null typed after its column; types
    // other than numbers, truth values and bytes as text. A text equal to
    // above (the column's value in the row before) is that one, shared
    // (RepeatedText).
    QVariant driverValue(int column, const QVariant *above = nullptr) const;
    // The value as the engine holds it, typed as driverValue() types it;
    // its text is valid until the next row is read.
    EngineValue engineValue(int column) const;

private:
    static pg_conn *driverHandleOf(const QSqlDatabase &db);
    // The current row's value in the column, known not to be null, as the
    // server wrote it.
    QByteArrayView textAt(int column) const;
    static qint64 wholeNumber(QByteArrayView text);
    void clearResult();
    bool takeRow();
    void endRows();
    [[noreturn]] void fail(const QString &what) const;

    pg_conn *m_db = nullptr;
    pg_result *m_result = nullptr;
    // The statement as the server holds it, shared with the connection's
    // table of kept statements.
    std::shared_ptr<Kept> m_kept;
    QString m_sql;
    int m_row = -1;
    bool m_rowByRow = false;   // rows still coming one by one
};
