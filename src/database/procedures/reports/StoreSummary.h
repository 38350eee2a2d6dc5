#pragma once

#include "database/procedures/reports/StockReportRequest.h"
#include "platform/data/DataSet.h"

#include <QString>
#include <QtGlobal>

class Database;
class ProcedureContext;

// The store summaries (AV_RepSumAnyValuedFeeInWorkStore): one row per goods
// item of a store or goods group (as StoreGoodsScope chooses them) for the
// range @StartDate to @EndDate of period @YearsID_In, valued under the
// price basis @ID4_TypeFee.
//
// Costing: each item's kardex rows, as the stock recomputation keeps them,
// are walked by the moving-average rule from the item's opening stock of
// the period (KardexValueWalk), each purchase and purchase return at the
// cost its basis gives it; under basis 1 every figure is the kardex's own.
// FirstStore and SumFirstFee are where the item stood before @StartDate;
// SumInpUnit and SumInpFee every receipt in the range (purchases, store
// receipts, production, transfers in, sales returns, count surpluses) at
// the value it came in at; RemainUnit01 and SumFeeRemain where it stood at
// the end of @EndDate. So that
//   SumAllCountInp     = FirstStore + SumInpUnit,
//   SumAllFeeInp       = SumFirstFee + SumInpFee,
//   FinalFeeStuff4Sale = SumAllFeeInp − SumFeeRemain,
// the last being the value of every issue of the range at the average it
// went out at (an item's own purchase returns at their own fee).
// SumOutUnit and SumOutFee are every issue of the range; AvgFee the average
// cost at the end. The movements split by operation (Count…, SumFee…) are
// StoreMovements'; in the netted summary
// (AV_RepSumAnyValuedFeeInWorkStorePure) the incoming and outgoing totals
// and the figures worked from them are net of the returns as it nets them,
// so the relations above hold in both and opening + incoming − outgoing =
// closing.
// SumAllWorkStuff is the quantity moved in the range, in and out; 0 for an
// item that did not move. Quantities are in unit 1. @SubStuff is taken and
// changes nothing.
class StoreSummary
{
public:
    using Request = StockReportRequest;
    enum class Returns { AsMoved, Netted };

    explicit StoreSummary(Database &db) : m_db(db) {}

    DataSet run(const Request &request, Returns returns = Returns::AsMoved);
    static const QStringList &columns();

private:
    Database &m_db;
};
