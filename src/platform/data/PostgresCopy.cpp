#include "PostgresCopy.h"

#include "DbError.h"
#include "PostgresStatement.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace {

// Bytes gathered before they are handed to the connection.
constexpr qsizetype kSendAt = 1 << 20;

// The stream is gathered in a standard string: it takes the many small
// pieces of a million rows with less work a piece than QByteArray does.
void appendBytes(std::string &out, QByteArrayView bytes)
{
    out.append(bytes.data(), size_t(bytes.size()));
}

void appendEscaped(std::string &out, QByteArrayView text)
{
    const auto special = [](char c) { return c == '\\' || c == '\t' || c == '\n' || c == '\r'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        appendBytes(out, text);
        return;
    }
    for (const char c : text) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += c;
        }
    }
}

// A value in COPY's text form: backslash, tab and line ends escaped, null
// as \N, bytes in hex. Whole numbers and texts, nearly every value a bulk
// write sends, are written straight into the buffer.
void appendInteger(std::string &out, qint64 value)
{
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

// The shortest text that reads back as the same double.
void appendReal(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        appendBytes(out, PostgresStatement::textOf(value));
        return;
    }
    char digits[32];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end - digits);
}

void appendValue(std::string &out, const QVariant &value)
{
    if (value.isNull()) {
        out += "\\N";
        return;
    }
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Long:
        appendInteger(out, value.toLongLong());
        return;
    case QMetaType::Double:
        appendReal(out, value.toDouble());
        return;
    case QMetaType::QString:
        appendEscaped(out, static_cast<const QString *>(value.constData())->toUtf8());
        return;
    case QMetaType::QByteArray:
        out += "\\\\x";
        appendBytes(out, value.toByteArray().toHex());
        return;
    default:
        break;
    }
    appendEscaped(out, PostgresStatement::textOf(value));
}

} // namespace

PostgresCopy::PostgresCopy(pg_conn *db, const QString &table, const QStringList &columns)
    : m_db(db), m_sql(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", ")))),
      m_columns(columns.size())
{
    m_buffer.reserve(size_t(kSendAt) * 2);
    PGresult *result = PQexec(m_db, m_sql.toUtf8().constData());
    const bool open = PQresultStatus(result) == PGRES_COPY_IN;
    const QString error = open ? QString() : QString::fromUtf8(PQresultErrorMessage(result));
    PQclear(result);
    if (!open)
        fail(error);
    m_open = true;
}

PostgresCopy::~PostgresCopy()
{
    if (m_open)
        end("cancelled");
}

void PostgresCopy::fail(const QString &what) const
{
    const QString error = what.isEmpty() ? QString::fromUtf8(PQerrorMessage(m_db)) : what;
    throw DbError(QStringLiteral("%1\n%2").arg(error.trimmed(), m_sql));
}

void PostgresCopy::add(const QVariantList &row)
{
    for (const QVariant &v : row)
        value(v);
    endRow();
}

void PostgresCopy::separate()
{
    if (m_given++ > 0)
        m_buffer += '\t';
}

void PostgresCopy::integer(qint64 value)
{
    separate();
    appendInteger(m_buffer, value);
}

void PostgresCopy::real(double value)
{
    separate();
    appendReal(m_buffer, value);
}

void PostgresCopy::text(QByteArrayView utf8)
{
    separate();
    appendEscaped(m_buffer, utf8);
}

void PostgresCopy::value(const QVariant &value)
{
    separate();
    appendValue(m_buffer, value);
}

// A row of too few or too many values cancels the copy: none of its rows
// are written.
void PostgresCopy::endRow()
{
    const qsizetype given = std::exchange(m_given, 0);
    if (given != m_columns)
        fail(QStringLiteral("%1 values for %2 columns").arg(given).arg(m_columns));
    m_buffer += '\n';
    if (m_buffer.size() >= kSendAt)
        send();
}

void PostgresCopy::send()
{
    if (!m_buffer.empty() && PQputCopyData(m_db, m_buffer.data(), int(m_buffer.size())) != 1)
        fail(QString());
    m_buffer.clear();
}

void PostgresCopy::finish()
{
    send();
    end(nullptr);
}

// Ends the copy and reads every result it leaves, so that the connection
// is free for the next statement; a cancelled copy fails on the server,
// which is what cancelling means.
void PostgresCopy::end(const char *cancelled)
{
    m_open = false;
    const bool ended = PQputCopyEnd(m_db, cancelled) == 1;
    QString error = ended ? QString() : QString::fromUtf8(PQerrorMessage(m_db));
    while (PGresult *result = PQgetResult(m_db)) {
        if (PQresultStatus(result) != PGRES_COMMAND_OK && error.isEmpty())
            error = QString::fromUtf8(PQresultErrorMessage(result));
        PQclear(result);
    }
    if (!cancelled && !error.isEmpty())
        fail(error);
}
