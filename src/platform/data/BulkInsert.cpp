#include "BulkInsert.h"

#include "Database.h"
#include "DbError.h"
#include "PostgresCopy.h"
#include "PostgresStatement.h"
#include "PreparedStatement.h"
#include "SqliteStatement.h"

#include <algorithm>

namespace {

// Rows held before they are written.
constexpr qsizetype kHeldRows = 20000;

// Rows one INSERT carries at most: more gain nothing.
constexpr qsizetype kMostRowsPerStatement = 500;

// Values one statement binds on a server without a limit of its own to ask
// (PostgreSQL takes 65,535).
constexpr qsizetype kServerValues = 30000;

} // namespace

BulkInsert::BulkInsert(Database &db, const QString &table, const QStringList &columns)
    : m_db(db), m_table(table), m_columns(columns), m_postgres(PostgresStatement::handleOf(db.handle()))
{
    sqlite3 *sqlite = SqliteStatement::handleOf(db.handle());
    const qsizetype values = sqlite ? SqliteStatement::variableLimit(sqlite) : kServerValues;
    m_rowsPerStatement = std::clamp(values / std::max<qsizetype>(1, columns.size()), qsizetype(1),
                                    kMostRowsPerStatement);
}

BulkInsert::~BulkInsert() = default;

void BulkInsert::add(const QVariantList &row)
{
    if (row.size() != m_columns.size())
        throw DbError(QStringLiteral("%1 values for the %2 columns of %3")
                          .arg(row.size())
                          .arg(m_columns.size())
                          .arg(m_table));
    m_values += row;
    if (++m_rows == kHeldRows)
        flush();
}

void BulkInsert::flush()
{
    if (m_rows == 0)
        return;
    if (m_postgres) {
        PostgresCopy copy(m_postgres, m_table, m_columns);
        for (qsizetype at = 0; at < m_values.size(); at += m_columns.size())
            copy.add(m_values.mid(at, m_columns.size()));
        copy.finish();
    } else {
        insertRows();
    }
    m_values.clear();
    m_rows = 0;
}

QString BulkInsert::insertOf(qsizetype rows) const
{
    const QString one = QLatin1Char('(') + QStringList(m_columns.size(), QStringLiteral("?")).join(QLatin1Char(','))
                        + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(m_table, m_columns.join(QStringLiteral(", ")), QStringList(rows, one).join(QLatin1Char(',')));
}

// Full statements reuse one prepared statement; the rows left over go in
// one more.
void BulkInsert::insertRows()
{
    const qsizetype perStatement = m_rowsPerStatement * m_columns.size();
    qsizetype at = 0;
    for (; m_values.size() - at >= perStatement; at += perStatement) {
        if (!m_fullStatement)
            m_fullStatement = std::make_unique<PreparedStatement>(m_db, insertOf(m_rowsPerStatement));
        m_fullStatement->run(m_values.mid(at, perStatement));
    }
    if (at < m_values.size())
        PreparedStatement(m_db, insertOf((m_values.size() - at) / m_columns.size())).run(m_values.mid(at));
}
