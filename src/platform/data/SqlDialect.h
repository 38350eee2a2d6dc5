#pragma once

#include <QString>

// The few places where SQLite and PostgreSQL speak different SQL. Procedures
// and schema scripts ask this class instead of testing the engine themselves.
class SqlDialect
{
public:
    enum class Engine { Sqlite, Postgres };

    explicit SqlDialect(Engine engine = Engine::Sqlite) : m_engine(engine) {}

    Engine engine() const { return m_engine; }
    bool isPostgres() const { return m_engine == Engine::Postgres; }

    // Column definition of a surrogate key filled by the database.
    QString identityColumn(const QString &name) const;
    // "INSERT ... ON CONFLICT (keys) DO UPDATE SET ..." for both engines.
    QString upsert(const QString &table, const QStringList &columns,
                   const QStringList &keyColumns) const;
    // Appended to a SELECT to take at most n rows.
    QString limit(int n) const;
    // Text concatenation of the given SQL expressions.
    QString concat(const QStringList &expressions) const;
    // Expression giving the current local date and time as "yyyy-MM-dd HH:mm:ss".
    QString nowText() const;
    // Expression turning an integer expression into text.
    QString intToText(const QString &expression) const;
    // Case-insensitive LIKE.
    QString likeInsensitive() const;
    // A column compared without its index. SQLite keeps no picture of how a
    // column's values spread and takes any range on an indexed column for a
    // narrow one; where a filter's range is usually wide, its index must not
    // lead. PostgreSQL weighs ranges from its statistics: the column as is.
    QString unindexed(const QString &column) const;
    // A name quoted as one identifier (database, table, column), inner
    // double quotes doubled: for the few statements that cannot bind a
    // name, such as CREATE DATABASE and DROP DATABASE.
    QString quoteIdentifier(const QString &name) const;
    // After rows were written with explicit ids: the statement that moves
    // the table's identity past its highest id, so that the next insert
    // takes a fresh one. Empty on SQLite, whose AUTOINCREMENT follows
    // explicit ids by itself.
    QString identityPastHighest(const QString &table, const QString &column) const;

    // What the engine's error codes say about a failed statement. A native
    // code is the driver's (SQLSTATE for PostgreSQL, the extended result
    // code for SQLite).
    bool isUniqueViolation(const QString &nativeCode) const;
    // The database went away: the server ended the connection, or the
    // SQLite file can no longer be read as a database. (PostgreSQL's driver
    // also closes a connection it lost, which the caller sees.)
    bool isConnectionLoss(const QString &nativeCode) const;
    // The engine ended the transaction because it waited crosswise on
    // another one (PostgreSQL's deadlock and serialization failure), or
    // SQLite found the file changed under a reader that wants to write.
    bool isLostToAnother(const QString &nativeCode) const;

    // Replaces the portable tokens of schema scripts: {{IDENTITY}},
    // {{BLOB}}, {{NOW}}, {{REAL}}.
    QString expandScript(const QString &script) const;

private:
    Engine m_engine;
};
