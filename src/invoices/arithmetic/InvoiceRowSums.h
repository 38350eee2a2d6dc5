#pragma once

#include <QtGlobal>

// The sums over an invoice's rows that its totals read, in whole rials. The
// profit against the average price is a real figure per row; its sum is
// truncated once.
struct InvoiceRowSums
{
    qint64 FinalFeeRow = 0;
    qint64 FeeTrueRow = 0;
    qint64 FeeDisCount = 0;
    qint64 FeeTax = 0;
    qint64 FeeSallerCent = 0;
    qint64 ProfitLosses_AVG_Fee = 0;
    qint64 ProfitLosses_LastBuy_Fee = 0;
    qint64 FinalFeeRow_OnlyWithDisCount = 0;
    qint64 FeeAVG2Value = 0;
};
