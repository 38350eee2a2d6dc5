#include "database/procedures/documents/DocumentNumbers.h"

#include "platform/data/CommitWork.h"
#include "platform/data/Database.h"
#include "platform/data/DbError.h"

#include <optional>

namespace {

// The series raised by count and its last number read in one statement, so
// that the row is locked for as short a time as can be; empty while the
// series has no row.
std::optional<int> raise(Database &db, const QString &series, int years, int count)
{
    const DataSet raised = db.query(QStringLiteral("UPDATE DocNumber SET LastNum = LastNum + :count "
                                                   "WHERE SeriesName = :series AND YearsID = :years RETURNING LastNum"),
                                    {{QStringLiteral("series"), series},
                                     {QStringLiteral("years"), years},
                                     {QStringLiteral("count"), count}});
    const QVector<QVariantList> &rows = raised.allRows();
    if (rows.isEmpty())
        return std::nullopt;
    return rows.first().value(0).toInt();
}

QVariantMap withSeries(QVariantMap params, const QString &series, int years)
{
    params.insert(QStringLiteral("series"), series);
    params.insert(QStringLiteral("years"), years);
    return params;
}

} // namespace

int DocumentNumbers::next(Database &db, const QString &series, int years, const QString &seedSql,
                          const QVariantMap &seedParams)
{
    return nextBlock(db, series, years, seedSql, seedParams, 1);
}

int DocumentNumbers::nextBlock(Database &db, const QString &series, int years, const QString &seedSql,
                               const QVariantMap &seedParams, int count)
{
    if (const auto last = raise(db, series, years, count))
        return *last - count + 1;
    // Two first savers may both get here; the key lets one row in and the
    // other's insert does nothing, then both raise the same row.
    db.exec(QStringLiteral("INSERT INTO DocNumber (SeriesName, YearsID, LastNum) "
                           "VALUES (:series, :years, COALESCE((%1), 0)) "
                           "ON CONFLICT (SeriesName, YearsID) DO NOTHING")
                .arg(seedSql),
            withSeries(seedParams, series, years));
    const auto last = raise(db, series, years, count);
    if (!last)
        throw DbError(QStringLiteral("No running number for %1").arg(series));
    return *last - count + 1;
}

void DocumentNumbers::nextAtCommit(Database &db, const QString &series, int years, const QString &seedSql,
                                   const QVariantMap &seedParams, std::function<void(int)> apply)
{
    blockAtCommit(db, series, years, seedSql, seedParams, 1, std::move(apply));
}

void DocumentNumbers::blockAtCommit(Database &db, const QString &series, int years, const QString &seedSql,
                                    const QVariantMap &seedParams, int count, std::function<void(int)> apply)
{
    CommitWork::add(db, [&db, series, years, seedSql, seedParams, count, apply = std::move(apply)]() {
        apply(nextBlock(db, series, years, seedSql, seedParams, count));
    });
}
