/*
 * Builds the SQL condition, its bound value and the LIKE pattern for one substring search.
 */
#include "TrigramSearch.h"

#include "SqlDialect.h"

// The length is counted in code points, so a character held as a surrogate pair counts once.
QString TrigramSearch::candidates(const SqlDialect &dialect, const QString &idExpression, const QString &indexTable,
                                  const QString &text, const QString &param)
{
    // A trigram index holds no entry for a text of fewer than three characters.
    if (dialect.isPostgres() || text.toUcs4().size() < 3)
        return {};
    return QStringLiteral("%1 IN (SELECT rowid FROM %2 WHERE %2 MATCH :%3)").arg(idExpression, indexTable, param);
}

QString TrigramSearch::phrase(const QString &text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString TrigramSearch::containsPattern(const QString &text)
{
    QString escaped = text;
    // Backslashes go first, or those added before % and _ would be doubled too: 5%_a becomes
    // %5\%\_a%.
    escaped.replace(QStringLiteral("\\"), QStringLiteral("\\\\"))
        .replace(QStringLiteral("%"), QStringLiteral("\\%"))
        .replace(QStringLiteral("_"), QStringLiteral("\\_"));
    return QStringLiteral("%") + escaped + QStringLiteral("%");
}
