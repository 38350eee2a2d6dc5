#include "Database.h"

#include "CommitWork.h"
#include "DbError.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString nextConnectionName()
{
    static QAtomicInt counter;
    return QStringLiteral("varda_db_%1").arg(counter.fetchAndAddRelaxed(1) + 1);
}

QString errorText(const QSqlError &e)
{
    QString t = e.databaseText().trimmed();
    if (t.isEmpty())
        t = e.driverText().trimmed();
    if (!e.nativeErrorCode().isEmpty())
        t += QStringLiteral(" [%1]").arg(e.nativeErrorCode());
    return t;
}

} // namespace

Database::Database(ConnectionSettings settings)
    : m_settings(std::move(settings)), m_dialect(m_settings.engine),
      m_connectionName(nextConnectionName())
{
}

Database::~Database()
{
    close();
    CommitWork::drop(*this);
}

void Database::open()
{
    if (isOpen())
        return;
    const bool pg = m_dialect.isPostgres();
    QSqlDatabase db = QSqlDatabase::addDatabase(pg ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"),
                                                m_connectionName);
    if (pg) {
        db.setHostName(m_settings.host);
        db.setPort(m_settings.port);
        db.setDatabaseName(m_settings.databaseName);
        db.setUserName(m_settings.user);
        db.setPassword(m_settings.password);
        db.setConnectOptions(QStringLiteral("connect_timeout=%1").arg(qMax(1, m_settings.connectTimeoutSeconds)));
    } else {
        db.setDatabaseName(m_settings.filePath);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=90000"));
    }
    if (!db.open()) {
        const QString msg = errorText(db.lastError());
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connectionName);
        throw DbError(QStringLiteral("Cannot open %1: %2").arg(m_settings.describe(), msg));
    }
    if (!pg) {
        QSqlQuery q(db);
        q.exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        q.exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    }
    m_depth = 0;
    m_savepoints.clear();
    m_doomed = false;
}

void Database::close()
{
    if (!QSqlDatabase::contains(m_connectionName))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(m_connectionName, false);
        if (db.isOpen()) {
            if (m_depth > 0)
                db.rollback();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(m_connectionName);
    m_depth = 0;
    m_savepoints.clear();
}

bool Database::isOpen() const
{
    return QSqlDatabase::contains(m_connectionName)
           && QSqlDatabase::database(m_connectionName, false).isOpen();
}

QSqlDatabase Database::handle() const
{
    return QSqlDatabase::database(m_connectionName, false);
}

QSqlQuery Database::run(const QString &sql, const QVariantMap &params)
{
    if (!isOpen())
        throw DbError(QStringLiteral("Database is not open: %1").arg(m_settings.describe()));
    QSqlQuery q(handle());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(errorText(q.lastError()), sql));
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
        const QString key = it.key().startsWith(QLatin1Char(':')) ? it.key() : QLatin1Char(':') + it.key();
        q.bindValue(key, it.value());
    }
    if (!q.exec())
        throw DbError(QStringLiteral("%1\n%2").arg(errorText(q.lastError()), sql));
    return q;
}

DataSet Database::query(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    const QSqlRecord rec = q.record();
    QStringList columns;
    for (int i = 0; i < rec.count(); ++i)
        columns << rec.fieldName(i);
    QVector<QVariantList> rows;
    while (q.next()) {
        QVariantList row;
        row.reserve(columns.size());
        for (int i = 0; i < columns.size(); ++i)
            row << q.value(i);
        rows << row;
    }
    return DataSet(columns, rows);
}

qint64 Database::exec(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    return q.numRowsAffected();
}

QVariant Database::scalar(const QString &sql, const QVariantMap &params)
{
    QSqlQuery q = run(sql, params);
    return q.next() ? q.value(0) : QVariant();
}

qint64 Database::insert(const QString &sql, const QVariantMap &params, const QString &idColumn)
{
    // Both engines accept RETURNING (SQLite from 3.35).
    QSqlQuery q = run(sql + QStringLiteral(" RETURNING ") + idColumn, params);
    if (!q.next())
        throw DbError(QStringLiteral("Insert answered no id\n%1").arg(sql));
    return q.value(0).toLongLong();
}

void Database::execDdl(const QString &sql)
{
    if (!isOpen())
        throw DbError(QStringLiteral("Database is not open: %1").arg(m_settings.describe()));
    QSqlQuery q(handle());
    if (!q.exec(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(errorText(q.lastError()), sql));
}

bool Database::tableExists(const QString &table)
{
    if (m_dialect.isPostgres())
        return scalar(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables "
                                     "WHERE table_schema = current_schema() AND lower(table_name) = lower(:t)"),
                      {{QStringLiteral("t"), table}}).toLongLong() > 0;
    return scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND lower(name) = lower(:t)"),
                  {{QStringLiteral("t"), table}}).toLongLong() > 0;
}

void Database::beginTransaction()
{
    if (m_depth == 0) {
        if (!isOpen())
            throw DbError(QStringLiteral("Database is not open: %1").arg(m_settings.describe()));
        if (!handle().transaction())
            throw DbError(QStringLiteral("Cannot begin a transaction: %1").arg(errorText(handle().lastError())));
        m_doomed = false;
        CommitWork::drop(*this);
    }
    ++m_depth;
}

void Database::commit()
{
    if (m_depth <= 0)
        throw DbError(QStringLiteral("Commit without a transaction"));
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    if (m_doomed) {
        rollback();
        throw DbError(QStringLiteral("The transaction was rolled back by an inner step"));
    }
    try {
        CommitWork::run(*this);
    } catch (...) {
        rollback();
        throw;
    }
    m_depth = 0;
    if (!handle().commit()) {
        const QString msg = errorText(handle().lastError());
        handle().rollback();
        throw DbError(QStringLiteral("Commit failed: %1").arg(msg));
    }
}

int Database::setSavepoint()
{
    beginTransaction();
    const int mark = int(m_savepoints.size()) + 1;
    try {
        execDdl(QStringLiteral("SAVEPOINT varda_sp%1").arg(mark));
    } catch (...) {
        rollback();
        throw;
    }
    m_savepoints.append(Savepoint{m_depth, m_doomed});
    CommitWork::savepointSet(*this, mark);
    m_doomed = false;
    return mark;
}

bool Database::releaseSavepoint(int mark)
{
    const bool keep = !m_doomed;
    endSavepoint(mark, keep);
    return keep;
}

void Database::rollbackToSavepoint(int mark)
{
    endSavepoint(mark, false);
}

void Database::endSavepoint(int mark, bool keep)
{
    if (mark != m_savepoints.size() || m_savepoints.last().depth != m_depth)
        throw DbError(QStringLiteral("Savepoint %1 ended out of order").arg(mark));
    const Savepoint sp = m_savepoints.takeLast();
    const QString name = QStringLiteral("varda_sp%1").arg(mark);
    // The work of the inner levels is either kept whole or gone: their doom
    // ends here, and the levels outside keep the state they had.
    m_doomed = sp.doomedBefore;
    if (!keep)
        CommitWork::rolledBackTo(*this, mark);
    try {
        if (!keep)
            execDdl(QStringLiteral("ROLLBACK TO SAVEPOINT ") + name);
        execDdl(QStringLiteral("RELEASE SAVEPOINT ") + name);
    } catch (...) {
        rollback();
        throw;
    }
    if (m_depth > 1) {
        --m_depth;
        return;
    }
    commit();
}

void Database::rollback()
{
    if (m_depth <= 0)
        return;
    if (m_depth > 1) {
        --m_depth;
        m_doomed = true;
        return;
    }
    m_depth = 0;
    m_doomed = false;
    CommitWork::drop(*this);
    m_savepoints.clear();
    handle().rollback();
}
