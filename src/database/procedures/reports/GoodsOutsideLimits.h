#pragma once

#include "database/procedures/reports/StockReportRequest.h"
#include "platform/data/DataSet.h"

class Database;

// The goods outside their stock limits (AV_RemainOnlyStorStuff), as the
// warning after login lists them: the goods items (never a service) whose
// stock in unit 1 lies below their minimum or above their maximum. A limit
// of 0 is one never set, and no goods item is listed against it.
//
// The goods are those of a store or goods group as the stock reports
// choose them, or with @IdUpStuff 0 the goods of every store; their stock
// is where the kardex stood at the end of @EndDate, or with an empty date
// at its last movement of the period, or the opening stock when nothing
// moved it (as the stock report reads it). @SubStuff, @StartDate and the
// price basis change nothing: the list shows no values.
class GoodsOutsideLimits
{
public:
    using Request = StockReportRequest;

    explicit GoodsOutsideLimits(Database &db) : m_db(db) {}

    DataSet run(const Request &request);
    static const QStringList &columns();
    // Whether a goods item's stock lies outside the limits set.
    static bool outside(double stock01, double least, double most);

private:
    Database &m_db;
};
