#pragma once

#include <QString>
#include <QtGlobal>

// The header of a production as its form holds it.
struct MadeStuffHeader
{
    bool isNew = true;
    qint64 idMain = 0;         // 0 while new
    qint64 voucherId = 0;      // the production's voucher, 0 without one
    QString date;              // yyyy/mm/dd
    QString paperNum;          // empty or "0": the database numbers it
    qint64 accountId = 0;      // the header account, 0 when none is chosen
    QString accountDesc;       // up to 50 characters
    QString explanation;       // up to 100 characters
};
