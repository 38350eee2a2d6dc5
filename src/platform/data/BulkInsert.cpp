/*
 * Collects rows for one table and writes them in bulk, by COPY on PostgreSQL and by INSERT
 * statements of many rows elsewhere. Values come through add or the stream operators; endRow
 * closes a row, checks its width and writes once 20000 rows are held. On PostgreSQL the values go
 * straight into m_copy; otherwise m_cells holds small typed cells, which for texts and other
 * values point into m_texts and m_others. The caller must end with flush, because the destructor
 * does not call it, and after streaming a row's values must call endRow.
 */
#include "BulkInsert.h"

#include "Database.h"
#include "DbError.h"
#include "PostgresCopy.h"
#include "PostgresStatement.h"
#include "PreparedStatement.h"
#include "SqliteStatement.h"

#include <algorithm>
#include <utility>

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
    : m_db(db), m_table(table), m_columns(columns), m_postgres(PostgresStatement::handleOf(db.handle())),
      m_sqlite(SqliteStatement::handleOf(db.handle())), m_copy(columns.size())
{
    // The value limit sets the rows per statement: 30000 values and 100 columns give 300 rows,
    // while 10 columns give 3000, cut to 500. A table wider than the limit still gets one row, and
    // max keeps an empty column list from dividing by zero.
    const qsizetype values = m_sqlite ? SqliteStatement::variableLimit(m_sqlite) : kServerValues;
    m_rowsPerStatement = std::clamp(values / std::max<qsizetype>(1, columns.size()), qsizetype(1),
                                    kMostRowsPerStatement);
}

BulkInsert::~BulkInsert() = default;

void BulkInsert::add(const QVariantList &row)
{
    // Checked before a value is held, so a row refused here leaves nothing to take back.
    if (row.size() != m_columns.size())
        throw DbError(QStringLiteral("%1 values for the %2 columns of %3")
                          .arg(row.size())
                          .arg(m_columns.size())
                          .arg(m_table));
    for (const QVariant &value : row)
        hold(value);
    endRow();
}

// The kinds a bulk write holds millions of are held typed; any other value,
// and a null, is held as it is and written as before.
void BulkInsert::hold(const QVariant &value)
{
    if (m_postgres) {
        m_copy.value(value);
        ++m_given;
        return;
    }
    if (!value.isNull()) {
        switch (value.metaType().id()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            *this << value.toLongLong();
            return;
        case QMetaType::Double:
            *this << value.toDouble();
            return;
        case QMetaType::QString:
            *this << *static_cast<const QString *>(value.constData());
            return;
        default:
            break;
        }
    }
    // The cell keeps the position in m_others, so a null or a rarer type, such as a date, reaches
    // the statement as its QVariant.
    Cell cell{Cell::Kind::Other, {}};
    cell.at = m_others.size();
    m_others << value;
    push(cell);
}

void BulkInsert::push(const Cell &cell)
{
    m_cells.push_back(cell);
    ++m_given;
}

BulkInsert &BulkInsert::operator<<(qint64 value)
{
    if (m_postgres) {
        m_copy.integer(value);
        ++m_given;
        return *this;
    }
    Cell cell{Cell::Kind::Integer, {}};
    cell.integer = value;
    push(cell);
    return *this;
}

BulkInsert &BulkInsert::operator<<(double value)
{
    if (m_postgres) {
        m_copy.real(value);
        ++m_given;
        return *this;
    }
    Cell cell{Cell::Kind::Real, {}};
    cell.real = value;
    push(cell);
    return *this;
}

BulkInsert &BulkInsert::operator<<(const QString &value)
{
    const QByteArray utf8 = value.toUtf8();
    if (m_postgres) {
        m_copy.text(utf8);
        ++m_given;
        return *this;
    }
    Cell cell{Cell::Kind::Text, {}};
    // An offset is kept and not a pointer, since m_texts may move as it grows. The size counts
    // UTF-8 bytes, so é after ab is held at 2 with size 2.
    cell.at = m_texts.size();
    cell.size = utf8.size();
    m_texts += utf8;
    push(cell);
    return *this;
}

// A row of too few or too many values is dropped and refused.
void BulkInsert::endRow()
{
    // The count is reset before the checks, so the next row starts at zero even when this one
    // throws.
    const qsizetype given = std::exchange(m_given, 0);
    const bool copied = !m_postgres || m_copy.endRow();
    if (given != m_columns.size() || !copied) {
        // Only the cells are taken back: the dropped row's texts and variants stay unused until
        // clearHeld, and the positions in earlier cells remain right.
        if (!m_postgres)
            m_cells.resize(m_cells.size() - given);
        throw DbError(QStringLiteral("%1 values for the %2 columns of %3")
                          .arg(given)
                          .arg(m_columns.size())
                          .arg(m_table));
    }
    if (++m_rows < kHeldRows)
        return;
    // A streaming copy stays open across batches; flush would finish it and end the streaming.
    if (m_postgres && m_streaming)
        sendHeld();
    else
        flush();
}

QByteArrayView BulkInsert::textOf(const Cell &cell) const
{
    return QByteArrayView(m_texts).sliced(cell.at, cell.size);
}

QVariant BulkInsert::variantOf(const Cell &cell) const
{
    switch (cell.kind) {
    case Cell::Kind::Integer:
        return cell.integer;
    case Cell::Kind::Real:
        return cell.real;
    case Cell::Kind::Text:
        return QString::fromUtf8(textOf(cell));
    case Cell::Kind::Other:
        break;
    }
    return m_others.at(cell.at);
}

void BulkInsert::flush()
{
    m_streaming = false;
    if (m_postgres) {
        sendHeld();
        // The member is emptied before finish runs, so the next batch opens a new copy even if
        // finish throws.
        if (m_openCopy)
            std::exchange(m_openCopy, nullptr)->finish();
        return;
    }
    if (m_rows == 0)
        return;
    if (m_beforeWrite)
        m_beforeWrite();
    // The rows are cleared only after the insert returns; when it throws, they stay held.
    insertRows();
    clearHeld();
}

void BulkInsert::clearHeld()
{
    m_copy.clear();
    m_cells.clear();
    m_texts.clear();
    m_others.clear();
    m_rows = 0;
}

// The held rows go into the open copy, opened by the first of them.
void BulkInsert::sendHeld()
{
    if (m_rows == 0)
        return;
    if (!m_openCopy) {
        // The hook runs once for each copy, before it is opened, not for each batch that goes into
        // it.
        if (m_beforeWrite)
            m_beforeWrite();
        m_openCopy = std::make_unique<PostgresCopy>(m_postgres, m_table, m_columns);
    }
    m_openCopy->add(m_copy);
    clearHeld();
}

QString BulkInsert::insertOf(qsizetype rows) const
{
    // Two columns a and b and two rows give INSERT INTO t (a, b) VALUES (?,?),(?,?).
    const QString one = QLatin1Char('(') + QStringList(m_columns.size(), QStringLiteral("?")).join(QLatin1Char(','))
                        + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(m_table, m_columns.join(QStringLiteral(", ")), QStringList(rows, one).join(QLatin1Char(',')));
}

// Full statements reuse one prepared statement; the rows left over go in
// one more. On SQLite the values are bound typed, straight on its handle.
void BulkInsert::insertRows()
{
    // Both counts are in cells, not rows: 1200 rows of 5 columns at 500 rows per statement make
    // 6000 cells, two full runs of 2500 and a rest of 1000, which is 200 rows.
    const qsizetype perStatement = m_rowsPerStatement * m_columns.size();
    const qsizetype cells = m_rows * m_columns.size();
    qsizetype at = 0;
    for (; cells - at >= perStatement; at += perStatement) {
        if (m_sqlite) {
            // Prepared by the first full run and kept in the member, so later flushes reuse it.
            if (!m_fullSqlite)
                m_fullSqlite = std::make_unique<SqliteStatement>(m_sqlite, insertOf(m_rowsPerStatement));
            insertSqlite(*m_fullSqlite, at, perStatement);
        } else {
            if (!m_fullStatement)
                m_fullStatement = std::make_unique<PreparedStatement>(m_db, insertOf(m_rowsPerStatement));
            insertOther(*m_fullStatement, at, perStatement);
        }
    }
    if (at == cells)
        return;
    const QString rest = insertOf((cells - at) / m_columns.size());
    if (m_sqlite) {
        SqliteStatement statement(m_sqlite, rest);
        insertSqlite(statement, at, cells - at);
    } else {
        PreparedStatement statement(m_db, rest);
        insertOther(statement, at, cells - at);
    }
}

void BulkInsert::insertSqlite(SqliteStatement &statement, qsizetype from, qsizetype cells) const
{
    statement.start();
    for (qsizetype i = 0; i < cells; ++i) {
        const Cell &cell = m_cells[size_t(from + i)];
        // SQLite numbers its parameters from 1, while the cells count from 0.
        const int index = int(i + 1);
        switch (cell.kind) {
        case Cell::Kind::Integer:
            statement.bindInteger(index, cell.integer);
            break;
        case Cell::Kind::Real:
            statement.bindReal(index, cell.real);
            break;
        case Cell::Kind::Text:
            statement.bindText(index, textOf(cell));
            break;
        case Cell::Kind::Other:
            statement.bind(index, m_others.at(cell.at));
            break;
        }
    }
    statement.finish();
}

void BulkInsert::insertOther(PreparedStatement &statement, qsizetype from, qsizetype cells) const
{
    QVariantList values;
    values.reserve(cells);
    // The cells lie row after row, which is the order of the question marks in insertOf.
    for (qsizetype i = 0; i < cells; ++i)
        values << variantOf(m_cells[size_t(from + i)]);
    statement.run(values);
}
