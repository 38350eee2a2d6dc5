/*
 * Derives a report's default start and end dates: an offset of 5 becomes move(latest, -5), while 0
 * takes the latest date without calling move.
 */
#include "reports/common/ReportDateRange.h"

namespace {

QString latestOf(const ReportDateRange::Inputs &in)
{
    return in.latestDocumentDate.trimmed().isEmpty() ? in.today : in.latestDocumentDate;
}

} // namespace

QString ReportDateRange::startOf(const Inputs &in, const MoveDays &move)
{
    if (in.startOffset < 0)
        return in.periodStart;
    return in.startOffset == 0 ? latestOf(in) : move(latestOf(in), -in.startOffset);
}

QString ReportDateRange::endOf(const Inputs &in, const MoveDays &move)
{
    return in.endOffset <= 0 ? latestOf(in) : move(latestOf(in), -in.endOffset);
}
