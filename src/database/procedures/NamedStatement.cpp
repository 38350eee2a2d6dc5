/*
 * Turns named placeholders into positional ones and runs the statement at once, so that next() and
 * rest() find it started.
 */
#include "database/procedures/NamedStatement.h"

NamedStatement::NamedStatement(Database &db, const QString &sql, const QVariantMap &params)
{
    QVariantList values;
    // positional() fills values in placeholder order, so it must come before run().
    m_statement = std::make_unique<PreparedStatement>(db, PreparedStatement::positional(sql, params, values));
    m_statement->run(values);
}

DataSet NamedStatement::rest(const QStringList &columns)
{
    // Rows already taken with next() are not in the result.
    DataSet out(columns);
    const int width = int(columns.size());
    while (m_statement->next()) {
        QVariantList row;
        row.reserve(width);
        for (int i = 0; i < width; ++i)
            row << m_statement->value(i);
        out.appendRow(row);
    }
    return out;
}
