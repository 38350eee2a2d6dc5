#include "reports/common/ReportIdList.h"

QString ReportIdList::of(const QList<qint64> &ids, int maxLength)
{
    QString list;
    for (const qint64 id : ids) {
        if (id <= 0)
            continue;
        const QString part = QString::number(id) + QStringLiteral(", ");
        if (list.size() + part.size() > maxLength)
            break;
        list += part;
    }
    return list;
}
