#pragma once

#include "hub/documents/FinalSaveRequest.h"

#include <QString>

// The hub's final-save request as every production-kind document starts it
// (a production, one made without a bill, a separation): the header's facts
// and the engine switches they share. The caller adds its rows, their
// writers and whether a voucher is posted.
struct ProductionSaveRequest
{
    bool isNew = true;
    qint64 idMain = 0;
    qint64 voucherId = 0;
    int kind = 0;
    QString date;
    QString paperNum;          // empty: "0", which the database numbers
    qint64 account = 0;        // the header account or goods
    QString accountDesc;
    QString explanation;

    FinalSaveRequest start() const;
};
