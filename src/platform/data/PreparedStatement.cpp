#include "PreparedStatement.h"

#include "Database.h"
#include "DbError.h"
#include "PostgresStatement.h"
#include "SqliteStatement.h"

#include <QSqlError>

PreparedStatement::PreparedStatement(Database &db, const QString &sql) : m_sql(sql)
{
    if (sqlite3 *handle = SqliteStatement::handleOf(db.handle())) {
        m_sqlite = std::make_unique<SqliteStatement>(handle, sql);
        return;
    }
    if (pg_conn *handle = PostgresStatement::handleOf(db.handle())) {
        m_postgres = std::make_unique<PostgresStatement>(handle, sql);
        return;
    }
    m_query = QSqlQuery(db.handle());
    // PostgreSQL's driver ends a forward-only result early when another
    // statement runs on the connection meanwhile: there the rows are fetched
    // whole, so that a walk may write while it reads.
    m_query.setForwardOnly(!db.dialect().isPostgres());
    if (!m_query.prepare(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), sql));
}

PreparedStatement::~PreparedStatement() = default;

void PreparedStatement::run(const QVariantList &values)
{
    if (m_sqlite) {
        m_sqlite->run(values);
        return;
    }
    if (m_postgres) {
        m_postgres->run(values);
        return;
    }
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values.at(i));
    if (!m_query.exec())
        throw DbError(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), m_sql));
}

bool PreparedStatement::next()
{
    if (m_sqlite)
        return m_sqlite->next();
    return m_postgres ? m_postgres->next() : m_query.next();
}

QVariant PreparedStatement::value(int column) const
{
    if (m_sqlite)
        return m_sqlite->value(column);
    return m_postgres ? m_postgres->value(column) : m_query.value(column);
}

qint64 PreparedStatement::integer(int column) const
{
    if (m_sqlite)
        return m_sqlite->integer(column);
    return m_postgres ? m_postgres->integer(column) : m_query.value(column).toLongLong();
}

double PreparedStatement::real(int column) const
{
    if (m_sqlite)
        return m_sqlite->real(column);
    return m_postgres ? m_postgres->real(column) : m_query.value(column).toDouble();
}

QByteArrayView PreparedStatement::utf8(int column) const
{
    if (m_sqlite)
        return m_sqlite->utf8(column);
    if (m_postgres)
        return m_postgres->utf8(column);
    m_text = m_query.value(column).toString().toUtf8();
    return m_text;
}
