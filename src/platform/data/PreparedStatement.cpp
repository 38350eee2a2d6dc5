/*
 * Hands each call to one of three backends: a SQLite statement, a PostgreSQL statement or a plain
 * QSqlQuery, chosen once in the constructor. A caller runs the statement, steps with next() and
 * reads columns of the current row; readAll() does all of this and gathers a DataSet, setting
 * fixed columns among the statement's own. query() first rewrites named placeholders as positional
 * ones, so the text it prepares and the values it binds come from the same pass.
 */
#include "PreparedStatement.h"

#include "Database.h"
#include "DbError.h"
#include "EngineValue.h"
#include "PostgresStatement.h"
#include "SqliteStatement.h"

#include <QSqlError>
#include <QSqlRecord>

#include <vector>

PreparedStatement::PreparedStatement(Database &db, const QString &sql) : m_sql(sql)
{
    // A null handle means the engine does not apply and the next choice is tried. At most one of
    // the two pointers is ever set, and the other methods tell the backend by testing them.
    if (sqlite3 *handle = SqliteStatement::handleOf(db.handle())) {
        m_sqlite = std::make_unique<SqliteStatement>(handle, sql);
        return;
    }
    if (pg_conn *handle = PostgresStatement::handleOf(db.handle())) {
        m_postgres = std::make_unique<PostgresStatement>(handle, sql);
        return;
    }
    // A PostgreSQL connection also gets here when handleOf() finds no usable handle, hence the
    // dialect test below.
    m_query = QSqlQuery(db.handle());
    // PostgreSQL's driver ends a forward-only result early when another
    // statement runs on the connection meanwhile: there the rows are fetched
    // whole, so that a walk may write while it reads.
    m_query.setForwardOnly(!db.dialect().isPostgres());
    if (!m_query.prepare(sql))
        throw DbError::fromEngine(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), sql));
}

// Defined here, where SqliteStatement and PostgresStatement are complete types; the header only
// declares them, and unique_ptr cannot delete an incomplete type.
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
        throw DbError::fromEngine(QStringLiteral("%1\n%2").arg(m_query.lastError().text(), m_sql));
}

void PreparedStatement::runRowByRow(const QVariantList &values)
{
    if (m_postgres)
        m_postgres->runRowByRow(values);
    else
        run(values);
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
    // The view returned owns no bytes, so the converted text is held in the member; a local would
    // be gone on return.
    m_text = m_query.value(column).toString().toUtf8();
    return m_text;
}

int PreparedStatement::columnCount() const
{
    if (m_sqlite)
        return m_sqlite->columnCount();
    return m_postgres ? m_postgres->columnCount() : m_query.record().count();
}

QString PreparedStatement::columnName(int column) const
{
    if (m_sqlite)
        return m_sqlite->columnName(column);
    return m_postgres ? m_postgres->columnName(column) : m_query.record().fieldName(column);
}

QVariant PreparedStatement::driverValue(int column, const QVariant *above) const
{
    if (m_sqlite)
        return m_sqlite->driverValue(column, above);
    return m_postgres ? m_postgres->driverValue(column, above) : m_query.value(column);
}

EngineValue PreparedStatement::engineValue(int column) const
{
    if (m_sqlite)
        return m_sqlite->engineValue(column);
    return m_postgres ? m_postgres->engineValue(column) : EngineValue::other();
}

DataSet PreparedStatement::readAll(const QVariantList &values)
{
    return readAll(values, {});
}

DataSet PreparedStatement::readAll(const QVariantList &values, const QList<FixedColumn> &fixed)
{
    run(values);
    // With no first row the loop in rowsFrom() is skipped, and the DataSet gets the column names
    // alone.
    return rowsFrom(next(), fixed);
}

DataSet PreparedStatement::rowsFrom(bool first, const QList<FixedColumn> &fixed)
{
    Places places = placesOf(columnNames(), fixed);
    const auto valueOf = [this](int column, const QVariant *above) { return driverValue(column, above); };
    QVector<QVariantList> rows;
    // Each row is built in full before append() may move the list's storage, so the pointer to the
    // row above holds for as long as it is used.
    for (bool more = first; more; more = next())
        rows.append(places.row(fixed, rows.isEmpty() ? nullptr : &rows.constLast(), valueOf));
    return DataSet(std::move(places.names), std::move(rows));
}

// Columns A and B with fixed columns at positions 0 and 2 give the sources -1, 0, -2, 1. Positions
// must ascend without duplicates and stay below count: one passed over is never matched later, and
// columns would then be read beyond its end.
PreparedStatement::Places PreparedStatement::placesOf(const QStringList &columns, const QList<FixedColumn> &fixed)
{
    const qsizetype count = columns.size() + fixed.size();
    Places places;
    places.names.reserve(count);
    places.sources.reserve(size_t(count));
    int read = 0;
    qsizetype given = 0;
    for (qsizetype place = 0; place < count; ++place) {
        if (given < fixed.size() && fixed.at(given).position == place) {
            places.names << fixed.at(given).name;
            // Counting from -1 keeps the first fixed column apart from source 0; row() turns it
            // back with -1 - source, so -2 is fixed column 1.
            places.sources.push_back(int(-1 - given++));
        } else {
            places.names << columns.at(read);
            places.sources.push_back(read++);
        }
    }
    return places;
}

QStringList PreparedStatement::columnNames() const
{
    QStringList names;
    for (int c = 0; c < columnCount(); ++c)
        names << columnName(c);
    return names;
}

// Appends to values without clearing it, so the caller passes an empty list. A name used twice
// adds its value twice: "a = :x OR b = :x" becomes "a = ? OR b = ?" with two values.
QString PreparedStatement::positional(const QString &sql, const QVariantMap &named, QVariantList &values)
{
    const auto isNameChar = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    QString out;
    out.reserve(sql.size());
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!quote.isNull()) {
            // A doubled quote inside a literal closes it and opens it again at once, so the text
            // after it still counts as quoted.
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u':' && i + 1 < sql.size() && sql.at(i + 1) == u':') {
            // Both colons are taken together; otherwise the second one would start a name, and
            // ":d::date" would lose its cast instead of becoming "?::date".
            out += u"::";
            ++i;
            continue;
        } else if (c == u':' && i + 1 < sql.size() && isNameChar(sql.at(i + 1))) {
            qsizetype end = i + 1;
            while (end < sql.size() && isNameChar(sql.at(end)))
                ++end;
            const QString name = sql.mid(i + 1, end - i - 1);
            auto it = named.constFind(name);
            if (it == named.cend())
                it = named.constFind(u':' + name);
            values << (it == named.cend() ? QVariant() : it.value());
            out += u'?';
            // The loop's own increment then lands on the first character after the name.
            i = end - 1;
            continue;
        }
        out += c;
    }
    return out;
}

DataSet PreparedStatement::query(Database &db, const QString &sql, const QVariantMap &named)
{
    QVariantList values;
    // positional() fills values while the statement is being constructed, so the list is complete
    // when readAll() binds it.
    PreparedStatement statement(db, positional(sql, named, values));
    return statement.readAll(values);
}
