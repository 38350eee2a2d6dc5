#pragma once

#include <QString>
#include <QtGlobal>

// The amounts and choices of one purchase order (64-bit rials).
struct TDetails4_PrivateOrderWork
{
    qint64 Can_Chap = 0;
    qint64 Fee_Grid = 0;              // sum of the rows' FinalFeeRow
    qint64 Fee_SaleTrue = 0;          // sum of the rows' FeeTrueRow
    qint64 Fee_OutGrid = 0;           // sum of the rows' FeeOutTrueRow
    qint64 Fee_FinalThisPage = 0;
    qint64 Fee_FinalForPayment = 0;
    qint64 Fee_AllPluss = 0;
    qint64 Fee_AllMinus = 0;
    int FormWork = 0;
    qint64 IDAcc_4AutoSaller_52 = 0;
    quint16 FeeAccLV_4Sale = 0;
    double CentFee_4Acc = 0;
    qint64 DestinationCityID = 0;
    qint64 PaymentTypeBuy = 0;
    qint64 PaymentTypeSale = 0;
};
