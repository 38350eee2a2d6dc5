/*
 * Picks each end of a report range by the sign of its offset, leaving date arithmetic to the
 * caller's daysBefore.
 */
#include "printing/ReportRangeDates.h"

ReportRangeDates::Range ReportRangeDates::of(qint16 startDays, qint16 endDays, const QString &periodStart,
                                             const QString &latest, const DaysBefore &daysBefore)
{
    return {startDays < 0 ? periodStart : daysBefore(latest, startDays),
            endDays <= 0 ? latest : daysBefore(latest, endDays)};
}
