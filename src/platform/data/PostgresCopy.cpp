#include "PostgresCopy.h"

#include "CopyText.h"
#include "DbError.h"

#include <libpq-fe.h>

#include <algorithm>

namespace {

// Bytes handed to the connection at a time.
constexpr size_t kSendAt = 1 << 20;

} // namespace

PostgresCopy::PostgresCopy(pg_conn *db, const QString &table, const QStringList &columns)
    : m_db(db), m_sql(QStringLiteral("COPY %1 (%2) FROM STDIN").arg(table, columns.join(QStringLiteral(", "))))
{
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
    throw DbError::fromEngine(QStringLiteral("%1\n%2").arg(error.trimmed(), m_sql));
}

void PostgresCopy::add(const CopyText &rows)
{
    const std::string_view text = rows.rows();
    for (size_t at = 0; at < text.size(); at += kSendAt) {
        const size_t piece = std::min(text.size() - at, kSendAt);
        if (PQputCopyData(m_db, text.data() + at, int(piece)) != 1)
            fail(QString());
    }
}

void PostgresCopy::finish()
{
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
