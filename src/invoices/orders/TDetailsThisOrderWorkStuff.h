#pragma once

#include <QString>
#include <QtGlobal>

// The document state of one purchase-order form.
struct TDetailsThisOrderWorkStuff
{
    bool Ts4_NewWork = true;
    quint32 IDMain_4Work_OnIt = 0;    // header id; 0 for a new order
    quint32 IDMnDoc_4Work_OnIt = 0;   // voucher id
    QString TableName;
    int Id4_InputDoc = 73;
    bool Ts4_SaveInPayment = false;
};
