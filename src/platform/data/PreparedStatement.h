#pragma once

#include "DataSet.h"

#include <QByteArrayView>
#include <QSqlQuery>
#include <QVariantList>
#include <QVariantMap>
#include <memory>
#include <vector>

class Database;
struct EngineValue;
class PostgresStatement;
class SqliteStatement;

// A statement prepared once and run many times with positional values ("?"),
// for the bulk work of a procedure that walks a great many rows (a full stock
// re-post): preparing each statement again would cost more than running it.
// It runs straight on the connection's handle (SqliteStatement,
// PostgresStatement), past the driver's costly binding.
// Rows are read once, in order; other statements may run on the connection
// between them. Used inside a procedure's transaction, after the
// procedure has written through Database, so that a lost connection is told
// as a lost write.
class PreparedStatement
{
public:
    PreparedStatement(Database &db, const QString &sql);   // throws DbError
    ~PreparedStatement();

    void run(const QVariantList &values = {});             // throws DbError
    // run() for a long answer worked through while the server still reads
    // it: on PostgreSQL its rows are taken one by one as they come
    // (PostgresStatement::runRowByRow); elsewhere as run() has them.
    void runRowByRow(const QVariantList &values);          // throws DbError
    bool next();                                           // throws DbError
    QVariant value(int column) const;
    // Typed reads of the current row that make no QVariant, for walks over
    // millions of rows; a null reads as 0 or as empty text.
    qint64 integer(int column) const;
    double real(int column) const;
    // The column's text in UTF-8, valid until the next row is read.
    QByteArrayView utf8(int column) const;
    // Runs the statement and reads every row into a data set, each value
    // typed as the connection's Qt driver would hand it through
    // Database::query, but read once, straight from the result, with no
    // copies on the way: a list of tens of thousands of rows opens fast.
    DataSet readAll(const QVariantList &values = {});   // throws DbError
    // A column every row of an answer holds the same value in: its place
    // among the row's columns, its name and its value.
    struct FixedColumn
    {
        int position;
        QString name;
        QVariant value;
    };
    // readAll() with the fixed columns (in ascending places) set among the
    // statement's own, which fill the other places in their order: the value
    // is given to each row as it is made, not read through the statement.
    DataSet readAll(const QVariantList &values, const QList<FixedColumn> &fixed);   // throws DbError
    // The columns of readAll(values, fixed)'s rows: their names, and where
    // each comes from, a column of the statement's own (0 and up, named in
    // columns) or a fixed one (-1 for the first, -2 for the next, ...).
    struct Places
    {
        QStringList names;
        std::vector<int> sources;

        // A row of these places after above (the row before, or nullptr):
        // a fixed column's value, or valueOf(source, the value above it).
        template <typename ValueOf>
        QVariantList row(const QList<FixedColumn> &fixed, const QVariantList *above, ValueOf valueOf) const
        {
            QVariantList row;
            row.reserve(qsizetype(sources.size()));
            for (size_t place = 0; place < sources.size(); ++place) {
                const int source = sources[place];
                if (source < 0)
                    row.append(fixed.at(-1 - source).value);
                else
                    row.append(valueOf(source, above ? &above->at(qsizetype(place)) : nullptr));
            }
            return row;
        }
    };
    static Places placesOf(const QStringList &columns, const QList<FixedColumn> &fixed);
    // The statement's own column names, once it has run.
    QStringList columnNames() const;
    // The statement of a query written with ":name" placeholders, with "?"
    // in their place and the values in that order; quoted text and "::"
    // casts are left alone. A name is found with or without its ":"; one the
    // map lacks binds a null.
    static QString positional(const QString &sql, const QVariantMap &named, QVariantList &values);
    // A query with ":name" placeholders read as readAll() does.
    static DataSet query(Database &db, const QString &sql, const QVariantMap &named = {});   // throws DbError

    int columnCount() const;
    QString columnName(int column) const;
    // The value as readAll() gives it; above: the value of the same place
    // in the row before, whose equal texts are shared (RepeatedText).
    QVariant driverValue(int column, const QVariant *above) const;
    // The value as the engine holds it, typed as driverValue() types it
    // (Other where only driverValue() makes it); its text is valid until
    // the next row is read.
    EngineValue engineValue(int column) const;

private:
    // The rows of the answer run, the first already read when first is true.
    DataSet rowsFrom(bool first, const QList<FixedColumn> &fixed);

    std::unique_ptr<SqliteStatement> m_sqlite;
    std::unique_ptr<PostgresStatement> m_postgres;
    // A driver without a handle of its own.
    QSqlQuery m_query;
    QString m_sql;
    mutable QByteArray m_text;
};
