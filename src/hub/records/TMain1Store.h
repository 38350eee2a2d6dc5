#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current store with the posting accounts that goods without
// their own accounts use.
struct TMain1Store
{
    qint32 IDStore = 0;
    qint32 KeyNum = 0;
    QString Name;
    QString StrCreator;
    quint16 VisableRow = 1;
    quint16 TsCreator = 0;
    qint32 Ts4Doc2StoreWork = 1;
    qint32 IdAcc4InpLv01_Buy = 0;
    qint32 IdAcc4InpLv02_2Create = 0;
    qint32 IdAcc4InpLv03_TrueCreated = 0;
    qint32 IdAcc4Final_Sale = 0;
    qint32 IDAcc4BesInSale = 0;
    qint32 IDAcc4DisCountSale = 0;
    qint32 IDAcc4TaxSale = 0;
    qint32 IDAcc4ReSale = 0;
    qint32 IDAcc4DisCountBuy = 0;
    qint32 IDAcc4TaxBuy = 0;
    qint32 IDACC4ReBuy = 0;
    qint32 IDACC4CostSalary = 0;
    qint32 IDACC4CostOverHead = 0;
};
