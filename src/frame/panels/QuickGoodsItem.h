#pragma once

#include <QString>
#include <QtGlobal>

// What the quick goods panel shows of one goods item: the hub's goods
// records `Main1Stuff` (id, name, index) and `Details1Stuff` (stock and
// prices) as the goods picker leaves them after a choice.
struct QuickGoodsItem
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
