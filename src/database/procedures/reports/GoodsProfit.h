#pragma once

#include "platform/data/DataSet.h"

#include <QStringList>

class ProcedureContext;

// The profit and loss of goods items (AV_ReportStuff_ProfitLoss): one row
// per goods item (or the one of @IDStuff_In) that the purchases, sales,
// purchase returns or sale returns of period @YearsID_In dated @DocDate01 to
// @DocDate02 moved (only invoice @IdMain_In's rows when it is not 0), with
// SumFee_Buy, SumFee_Sale, SumFee_ReBuy and SumFee_ReSale, each row's amount
// under the price basis @ID4_TypeFee:
//   1 its price × quantity;
//   2 less its discounts and its share of the invoice's discount;
//   3 as 2, plus its tax and its share of the invoice's tax;
//   4 as 2, plus its share of the invoice's additions less deductions;
//   5 as 2, plus both.
// The invoice's own amounts are shared over its rows by their totals, each
// share rounded half to even; the figures are the stored invoice figures
// (StoredInvoiceFigures), the ones the invoice form showed.
//
// The profit is that of the sales of kind @IDInput_Int (6) less that of
// their returns (15), measured against the cost the kardex holds for each
// row (the issue of a sale, the receipt of a return, as the stock
// recomputation valued them at the moving average):
//   ProfitLoss_Fee  = (SumFee_Sale − cost of the sales) − (SumFee_ReSale − cost of the returns),
//   ProfitLoss_Cent = ProfitLoss_Fee × 100 ÷ (SumFee_Sale − SumFee_ReSale), 0 when that is 0.
// Services carry no cost in the kardex: their profit is what they earned.
namespace GoodsProfit {

QStringList parameters();
DataSet run(ProcedureContext &c);

} // namespace GoodsProfit
