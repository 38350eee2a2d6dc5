#pragma once

#include "ConnectionSettings.h"
#include "DataSet.h"
#include "SqlDialect.h"

#include <QSqlDatabase>
#include <QVariantMap>

// One connection to a company database. Every statement goes through here
// with bound parameters (":name" placeholders); failures raise DbError with
// the driver's text. Transactions nest: only the outermost level commits, and
// a rollback at any level dooms the whole transaction.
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

private:
    QSqlQuery run(const QString &sql, const QVariantMap &params);

    ConnectionSettings m_settings;
    SqlDialect m_dialect;
    QString m_connectionName;
    int m_depth = 0;
    bool m_doomed = false;
};
