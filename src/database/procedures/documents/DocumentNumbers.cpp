#include "database/procedures/documents/DocumentNumbers.h"

#include "platform/data/CommitWork.h"
#include "platform/data/Database.h"

namespace {

qint64 raise(Database &db, const QString &series, int years)
{
    return db.exec(QStringLiteral("UPDATE DocNumber SET LastNum = LastNum + 1 "
                                  "WHERE SeriesName = :series AND YearsID = :years"),
                   {{QStringLiteral("series"), series}, {QStringLiteral("years"), years}});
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
    if (raise(db, series, years) == 0) {
        // Two first savers may both get here; the key lets one row in and
        // the other's insert does nothing, then both raise the same row.
        db.exec(QStringLiteral("INSERT INTO DocNumber (SeriesName, YearsID, LastNum) "
                               "VALUES (:series, :years, COALESCE((%1), 0)) "
                               "ON CONFLICT (SeriesName, YearsID) DO NOTHING")
                    .arg(seedSql),
                withSeries(seedParams, series, years));
        raise(db, series, years);
    }
    return db.scalar(QStringLiteral("SELECT LastNum FROM DocNumber WHERE SeriesName = :series AND YearsID = :years"),
                     {{QStringLiteral("series"), series}, {QStringLiteral("years"), years}})
        .toInt();
}

void DocumentNumbers::nextAtCommit(Database &db, const QString &series, int years, const QString &seedSql,
                                   const QVariantMap &seedParams, std::function<void(int)> apply)
{
    CommitWork::add(db, [&db, series, years, seedSql, seedParams, apply = std::move(apply)]() {
        apply(next(db, series, years, seedSql, seedParams));
    });
}
