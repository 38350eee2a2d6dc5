#pragma once

#include "hub/documents/ChosenGoods.h"

// One goods item with a fractional stock, a fee past 32 bits and fractional
// last prices: enough to show how each panel field is formatted.
inline ChosenGoods sampleGoods()
{
    ChosenGoods item;
    item.IDStuff = 42;
    item.Nm4Stuff = QStringLiteral("پیچ");
    item.ShakhesStuff = QStringLiteral("1201");
    item.NowStoreUn01 = 12.5;
    item.NowStoreUn02 = 3;
    item.Fee01 = 1250000;
    item.Fee02 = 999;
    item.Fee03 = 0;
    item.Fee04 = 12345678901;
    item.LastFeeSale = 1234567.5;
    item.LastFeeBuy = 1000;
    item.AvgFee = 2500.25;
    return item;
}
