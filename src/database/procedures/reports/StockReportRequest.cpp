/*
 * Reads the parameters of a stock report into one request, with trimmed dates and a price basis
 * held within its range.
 */
#include "database/procedures/reports/StockReportRequest.h"

#include "database/procedures/NonNullText.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

StockReportRequest StockReportRequest::fromContext(const ProcedureContext &c)
{
    StockReportRequest r;
    r.level = c.integer(u"@LvStuff"_s);
    r.up = c.int64(u"@IdUpStuff"_s);
    r.start = nonNullText(c.text(u"@StartDate"_s).trimmed());
    r.end = nonNullText(c.text(u"@EndDate"_s).trimmed());
    // A basis outside the range moves to the nearer end: 0 becomes 1, and 9 becomes 5.
    r.typeFee = qBound(1, c.integer(u"@ID4_TypeFee"_s), 5);
    r.activeOnly = c.integer(u"@VisableRow_In"_s) != 0;
    r.years = c.integer(u"@YearsID_In"_s);
    return r;
}
