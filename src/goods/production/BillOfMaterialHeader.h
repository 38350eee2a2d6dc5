#pragma once

#include <QString>
#include <QtGlobal>

// The header of a bill of material as its form holds it.
struct BillOfMaterialHeader
{
    bool newBill = true;
    qint64 idMain = 0;         // 0 while new
    QString date;              // yyyy/mm/dd
    qint64 productId = 0;      // the goods item made by the bill
    QString productDesc;       // up to 50 characters
    QString explanation;       // up to 100 characters
    int costTime = 0;          // making time in seconds
};
