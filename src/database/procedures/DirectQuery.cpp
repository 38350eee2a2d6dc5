/*
 * Tries a prepared statement on the connection's handle first and falls back to Database::query
 * when that throws DbError. The Row classes hide from the caller of each which of the two ways
 * supplied the values.
 */
#include "database/procedures/DirectQuery.h"

#include "platform/data/Database.h"
#include "platform/data/DbError.h"
#include "platform/data/PreparedStatement.h"

#include <memory>

namespace {

// Refers to the statement and holds no values, so one object shows whichever row the statement
// stands on. It must not outlive the statement.
class StatementRow : public DirectQuery::Row
{
public:
    explicit StatementRow(const PreparedStatement &s) : m_s(s) {}
    QVariant value(int column) const override { return m_s.value(column); }
    qint64 integer(int column) const override { return m_s.integer(column); }
    QByteArrayView utf8(int column) const override { return m_s.utf8(column); }

private:
    const PreparedStatement &m_s;
};

// The fallback's row: integer and utf8 come from the base class, which converts what value
// returns.
class ListRow : public DirectQuery::Row
{
public:
    explicit ListRow(const QVariantList &values) : m_values(values) {}
    QVariant value(int column) const override { return m_values.value(column); }

private:
    const QVariantList &m_values;
};

} // namespace

namespace DirectQuery {

QByteArrayView Row::utf8(int column) const
{
    // The member keeps the bytes alive for the returned view.
    m_text = value(column).toString().toUtf8();
    return m_text;
}

DataSet read(Database &db, const QString &sql, const QVariantMap &params)
{
    try {
        QVariantList values;
        // positional also fills the values in placeholder order, so it has to run before they are
        // used.
        PreparedStatement statement(db, PreparedStatement::positional(sql, params, values));
        return statement.readAll(values);
    } catch (const DbError &) {
        return db.query(sql, params);
    }
}

std::unique_ptr<PreparedStatement> started(Database &db, const QString &sql, const QVariantMap &params, Rows rows)
{
    try {
        QVariantList values;
        auto statement = std::make_unique<PreparedStatement>(db, PreparedStatement::positional(sql, params, values));
        if (rows == Rows::OneByOne)
            statement->runRowByRow(values);
        else
            statement->run(values);
        return statement;
    } catch (const DbError &) {
        return nullptr;
    }
}

void each(Database &db, const QString &sql, const QVariantMap &params, const std::function<void(const Row &)> &row)
{
    const std::unique_ptr<PreparedStatement> statement = started(db, sql, params, Rows::All);
    if (!statement) {
        for (const QVariantList &values : db.query(sql, params).allRows())
            row(ListRow(values));
        return;
    }
    const StatementRow current(*statement);
    // Outside any fallback: starting again through Database after some rows were handed over would
    // give the caller those rows twice.
    while (statement->next())
        row(current);
}

} // namespace DirectQuery
