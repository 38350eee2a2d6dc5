/*
 * Expands a comma list of codes and ranges into single codes, in the order written, keeping
 * duplicates.
 */
#include "hub/CodeRanges.h"

#include <QStringList>

namespace CodeRanges {

QList<int> parse(const QString &text)
{
    QList<int> codes;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bounds = part.trimmed().split(QLatin1Char('-'));
        // A lone "7" is both first and last bound and gives one code; "60-65" gives six; a
        // reversed range gives none.
        for (int c = bounds.first().toInt(); c <= bounds.last().toInt(); ++c)
            codes << c;
    }
    return codes;
}

} // namespace CodeRanges
