#pragma once

#include <QtGlobal>

class QWidget;

// The invoice's running totals in rials, kept as the rows and the foot change.
struct TDetails4ThisWorkSale
{
    bool Can_Chap = false;
    qint64 Fee_AllDiscount = 0;
    qint64 Fee4_AllTax = 0;
    qint64 Fee_AllToll = 0;
    qint64 Fee_Grid = 0;
    qint64 Fee_SaleTrue = 0;
    qint64 Fee_FinalThisPage = 0;
    qint64 Fee_Grid_OnlyWithDisCount = 0;
    qint64 Fee_ProfitLosses_LastBuy = 0;
    qint64 Fee_ProfitLosses_AVG = 0;
    qint64 Fee_SallerCent = 0;
    qint64 Fee_FinalForPayment = 0;
    qint64 Fee_AllPluss = 0;
    qint64 Fee_AllMinus = 0;
    double Fee_AllAVGInGrid = 0;       // an average quantity figure, not money
    QWidget *FormWork = nullptr;
    quint32 IDAcc_4AutoSallerOrBuyer = 0;   // plain twin: the default counterparty
    quint16 FeeAccLV_4Sale = 0;             // the counterparty's price level, 0 none
    double CentFee_4Acc = 0;                // the counterparty's discount percent
};
