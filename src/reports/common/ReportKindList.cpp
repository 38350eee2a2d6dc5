/*
 * Joins the permitted kinds in the order given; an empty mayReport drops every kind.
 */
#include "reports/common/ReportKindList.h"

QString ReportKindList::of(const QList<int> &tickedKinds, const MayReport &mayReport)
{
    QString list;
    for (const int kind : tickedKinds)
        if (mayReport && mayReport(kind))
            list += QString::number(kind) + QLatin1Char(',');
    return list;
}
