#pragma once

#include <QString>
#include <functional>

// The default date range of a report, from the user's day offsets of the
// report's family: the start is the start of the fiscal period when the
// start offset is below 0, else the latest document date moved back by the
// offset; the end is the latest document date when the end offset is 0 or
// below, else that date moved back by the offset. The latest document date
// is today's when the period has no document of the report's kind.
class ReportDateRange
{
public:
    struct Inputs
    {
        int startOffset = 0;
        int endOffset = 0;
        QString latestDocumentDate;   // empty when the period has none
        QString today;
        QString periodStart;
    };
    // A date moved by a signed number of days (PRO_Date_IncDec).
    using MoveDays = std::function<QString(const QString &date, int days)>;

    static QString startOf(const Inputs &in, const MoveDays &move);
    static QString endOf(const Inputs &in, const MoveDays &move);
};
