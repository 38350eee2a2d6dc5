#pragma once

#include "goods/production/MadeStuffHeader.h"

#include <QString>
#include <QtGlobal>

// What a production typed without a bill of material states beside its
// header: the made good, its description, the store it enters and the
// quantity made.
struct MadeGoodsReceipt
{
    qint64 stuff = 0;
    QString name;
    QString description;     // up to 50 characters, the header's AccDesc
    qint64 storeKey = 0;
    double quantity = 0;
};
