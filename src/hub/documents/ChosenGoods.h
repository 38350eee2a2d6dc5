#pragma once

#include <QString>
#include <QtGlobal>

// What the goods picker leaves of the chosen item in the hub's goods
// records: id, name and index from Main1Stuff, stock and prices from
// Details1Stuff.
struct ChosenGoods
{
    int IDStuff = 0;
    QString Nm4Stuff;
    QString ShakhesStuff;
    double NowStoreUn01 = 0;
    double NowStoreUn02 = 0;
    qint64 Fee01 = 0;
    qint64 Fee02 = 0;
    qint64 Fee03 = 0;
    qint64 Fee04 = 0;
    double LastFeeSale = 0;
    double LastFeeBuy = 0;
    double AvgFee = 0;
};
