#include "PreparedStatement.h"

#include "Database.h"
#include "DbError.h"

#include <QSqlError>

PreparedStatement::PreparedStatement(Database &db, const QString &sql) : m_query(db.handle()), m_sql(sql)
{
    // PostgreSQL's driver ends a forward-only result early when another
    // statement runs on the connection meanwhile: there the rows are fetched
    // whole, so that a walk may write while it reads.
    m_query.setForwardOnly(!db.dialect().isPostgres());
    if (!m_query.prepare(sql))
        throw DbError(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), sql));
}

void PreparedStatement::run(const QVariantList &values)
{
    for (int i = 0; i < values.size(); ++i)
        m_query.bindValue(i, values.at(i));
    if (!m_query.exec())
        throw DbError(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), m_sql));
}
