#pragma once

#include "platform/data/ProcParams.h"

#include <QString>
#include <QtGlobal>

// What the last-prices panel asks AV_StuffFee4Acc: the prices at which one
// goods item went to one counterparty in the report range. Without a
// counterparty or goods nothing is asked.
struct LastPricesRequest
{
    qint64 counterparty = 0;
    qint64 goods = 0;
    qint64 marketer = 0;
    QString fromDate;
    QString toDate;
    int kind = 0;
    int years = 0;

    bool asks() const { return counterparty != 0 && goods != 0; }
    ProcParams params() const;
};
