#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// One goods row of a stock count as its valuation reads and writes it: the
// difference counted minus recorded, the unit price and the row's discount,
// tax and seller percentages, and the amounts worked out from them (rials).
struct StockCountRowValue
{
    double ValueUnit01 = 0;   // counted − recorded, base unit
    qint64 Fee = 0;
    QVariant Discount02;      // percent; a value that is no number counts as 0
    qint64 Discount01 = 0;
    QVariant Tax02;
    qint64 Tax01 = 0;
    QVariant SellerCent;

    qint64 FeeTrueRow = 0;
    qint64 FeeDisCount = 0;
    qint64 FeeTax = 0;
    qint64 FeeSallerCent = 0;
    qint64 FinalFeeRow = 0;
};

// One additions or deductions row of the document (its voucher posts it to
// the row's account).
struct StockCountAddition
{
    int line = -1;            // its row in the window's table, from 0; -1 when it has none
    qint64 Id_Acc = 0;
    QString NameAcc;
    QString RowDesc;
    double PlusCent = 0;
    qint64 PlusFee = 0;
    double MinusCent = 0;
    qint64 MinusFee = 0;

    qint64 Fee_CentPlus = 0;
    qint64 Fee_CentMinus = 0;
    qint64 AllFeePluss = 0;
    qint64 AllFeeMinus = 0;
};
