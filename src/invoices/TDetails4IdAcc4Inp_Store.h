/*
 * A plain record of one store: its identity and a separate account id for each kind of posting. It
 * has no logic of its own, and its numbers start at zero so that a fresh record carries no stray
 * values.
 */
#pragma once

#include <QString>
#include <QtGlobal>

// The posting accounts of the invoice's store.
struct TDetails4IdAcc4Inp_Store
{
    qint32 IDStore = 0;
    qint32 KeyNum = 0;
    QString Name;
    QString StrCreator;
    quint16 TsCreator = 0;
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
};
