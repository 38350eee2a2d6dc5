#pragma once

#include <QString>
#include <QtGlobal>

// The hub's current goods item: its place in the tree, its stores and its
// thirteen posting accounts (0 where the store's apply).
struct TMain1Stuff
{
    quint32 IDStuff = 0;
    quint32 Id_Up = 0;
    quint32 ShakhesStuff = 0;
    quint32 CodeStuff = 0;
    quint16 SubStuff = 0;
    quint16 Lv4Stuff = 0;
    QString NameUpFull;
    QString Nm4Stuff;
    QString NmUp4Stuff;
    quint16 ID4FinalWorkedFee = 1;
    quint16 ID_StuffService = 0;
    qint16 VisableRow = 0;
    QString IDStore;
    qint32 Ts4UseInRowWorkStuff = 0;
    qint32 Ts4Doc2StoreWork = 0;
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
    qint32 StoreKeyNum = 0;
    QString Desc01;
    QString Desc02;
    QString Desc03;
};
