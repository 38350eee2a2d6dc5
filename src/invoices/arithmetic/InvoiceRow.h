#pragma once

#include <QtGlobal>

// One goods or service row of an invoice as the arithmetic sees it: the
// inputs the row grid edits and the amounts computed from them. Prices,
// quantities and percentages are real numbers; every amount is whole rials.
struct InvoiceRow
{
    // Inputs
    qint64 Id_Stuff = 0;             // below 1: an empty row
    double ValueUnit01 = 0;          // quantity in the small unit
    double RespectUnit = 0;          // small units in one large unit
    double ValueUnit02 = 0;          // quantity in the large unit, derived
    double Fee = 0;                  // unit price per small unit
    double Discount02 = 0;           // discount % of the unit price
    qint64 Discount01 = 0;           // discount per small unit
    qint64 Discount03 = 0;           // discount on the whole row
    double Tax02 = 0;                // tax %
    qint64 Tax01 = 0;                // tax per small unit
    double Toll02 = 0;               // toll %
    double SellerCent = 0;           // marketer %
    double FeeAVG = 0;               // moving-average purchase price
    double FeeLastBuy = 0;           // last purchase price
    qint32 ID4_StuffService = 1;     // 1 goods, 2 services

    // Results
    qint64 FeeTrueRow = 0;
    qint64 FeeDisCount = 0;
    qint64 FinalFeeRow_OnlyWithDisCount = 0;
    qint64 FeeTax = 0;
    qint64 FinalFeeRow = 0;
    qint64 FeeSallerCent = 0;
    qint64 FeeAVG2Value = 0;
    qint64 ProfitLosses_LastBuy_Fee = 0;
    double ProfitLosses_LastBuy_Cent = 0;
    double ProfitLosses_AVG_Fee = 0;     // not truncated
    double ProfitLosses_AVG_Cent = 0;
};
