#pragma once

#include "ConnectionSettings.h"
#include "DataSet.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QVariantMap>

// One connection to a company database. Every statement goes through here
// with bound parameters (":name" placeholders); failures raise DbError with
// the driver's text. Transactions nest: only the outermost level commits, and
// a rollback at any level dooms the whole transaction, unless a savepoint
// lies between that level and the outermost one: rolling back to the
// savepoint undoes only the work done since it was set, and lifts the doom
// its inner levels cast (see SavepointScope).
class Database
{
public:
    explicit Database(ConnectionSettings settings);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    void open();                 // throws DbError
    void close();
    bool isOpen() const;
    const ConnectionSettings &settings() const { return m_settings; }
    const SqlDialect &dialect() const { return m_dialect; }
    QSqlDatabase handle() const;

    DataSet query(const QString &sql, const QVariantMap &params = {});
    qint64 exec(const QString &sql, const QVariantMap &params = {});   // rows affected
    QVariant scalar(const QString &sql, const QVariantMap &params = {});
    // INSERT ... and answers the new row's id (the named identity column).
    qint64 insert(const QString &sql, const QVariantMap &params, const QString &idColumn);
    // Runs a statement that cannot take parameters (DDL), as given.
    void execDdl(const QString &sql);

    bool tableExists(const QString &table);

    void beginTransaction();
    void commit();
    void rollback();
    int transactionDepth() const { return m_depth; }

    // A savepoint inside the current transaction (one is begun when there is
    // none); answers its mark for the two calls below, which take the
    // savepoints back in the reverse order they were set.
    int setSavepoint();
    // Keeps the work since the savepoint. When an inner level was rolled back
    // meanwhile, rolls back to the savepoint instead and answers false.
    bool releaseSavepoint(int mark);
    void rollbackToSavepoint(int mark);

private:
    QSqlQuery run(const QString &sql, const QVariantMap &params);

    ConnectionSettings m_settings;
    SqlDialect m_dialect;
    QString m_connectionName;
    struct Savepoint
    {
        int depth = 0;          // transaction depth once the savepoint was set
        bool doomedBefore = false;
    };
    void endSavepoint(int mark, bool keep);

    int m_depth = 0;
    bool m_doomed = false;
    QList<Savepoint> m_savepoints;
};
