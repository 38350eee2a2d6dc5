#pragma once

#include <QString>
#include <QtGlobal>

// Units, stock, prices and codes of the hub's current goods item. Stock
// and ratios are quantities, not money; fees in rials.
struct TDetails1Stuff
{
    quint32 Id = 0;
    quint32 IdUnit01 = 0;
    quint32 IdUnit02 = 0;
    QString NameUnit01;
    QString NameUnit02;
    double RespectUnit = 0;
    qint64 FrFeeUn01 = 0;
    double FrStoreUn01 = 0;
    double FrStoreUn02 = 0;
    double NowStoreUn01 = 0;
    double NowStoreUn02 = 0;
    double MaxStoreUn02 = 0;
    double MinStoreUn01 = 0;
    qint64 Fee01 = 0;
    qint64 Fee02 = 0;
    qint64 Fee03 = 0;
    qint64 Fee04 = 0;
    double AvgFee = 0;
    double LastFeeSale = 0;
    double LastFeeBuy = 0;
    QString Barcode;
    double ProfitCent = 0;
    double DiscountCent = 0;
    double TaxCent = 0;
    double TollCent = 0;
    double SellerCent = 0;
    qint32 Num4Tozin = 0;
    QString ExpDate;
    QString CreateDate;
    QString NtswStuffID;
    QString TaxStuffID;
    QString IranCodeStuffID;
};
