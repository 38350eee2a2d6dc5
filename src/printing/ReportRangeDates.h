#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

// The dates a report list opens on, from the user's report-range offsets:
// a negative start offset starts at the fiscal period's first day, any
// other at the latest document date less that many days; an end offset of
// 0 or less ends on the latest document date, a positive one that many
// days before it.
class ReportRangeDates
{
public:
    using DaysBefore = std::function<QString(const QString &date, int days)>;

    struct Range
    {
        QString first;
        QString second;
    };

    static Range of(qint16 startDays, qint16 endDays, const QString &periodStart, const QString &latest,
                    const DaysBefore &daysBefore);
};
