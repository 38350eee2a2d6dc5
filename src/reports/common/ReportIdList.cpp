/*
 * Both public forms share one loop and differ only in which side of each id the separator stands
 * on.
 */
#include "reports/common/ReportIdList.h"

QString ReportIdList::of(const QList<qint64> &ids, int maxLength)
{
    return join(ids, maxLength, false);
}

QString ReportIdList::led(const QList<qint64> &ids, int maxLength)
{
    return join(ids, maxLength, true);
}

QString ReportIdList::join(const QList<qint64> &ids, int maxLength, bool led)
{
    const QString separator = QStringLiteral(", ");
    QString list;
    for (const qint64 id : ids) {
        if (id <= 0)
            continue;
        const QString number = QString::number(id);
        const QString part = led ? separator + number : number + separator;
        // Stops at the first id that does not fit, even if a later one would: 12 and 15 with
        // maxLength 5 give "12, ".
        if (list.size() + part.size() > maxLength)
            break;
        list += part;
    }
    return list;
}
