#pragma once

#include <QString>
#include <QtGlobal>

// The header of a stock count as its window holds it for the save.
struct StockCountHeader
{
    bool newWork = true;
    qint64 idMain = 0;          // IDMain_4Work_OnIt
    qint64 voucherId = 0;       // IDMnDoc_4Work_OnIt
    QString number;             // Ed_IDWokInput, as shown
    QString date;               // MaskDate
    QString paperNum;
    QString account;            // Ed_IDACC
    QString accountName;        // Ed_Name
    QString description;        // Ed_DescAcc
    QString explanation;        // Ed_Explan
    QString discount01;         // Ed_Discount01, as typed
    QString discount02;         // Ed_Discount02
    QString paymentDate = QStringLiteral("1300/01/01");
    int ts4Print = 0;
    int idStatus = 0;
    // The goods the count held when it was loaded for editing, each followed
    // by ", " (IDStuff_4EditWork): their stock is recomputed too.
    QString goodsAsLoaded;
};
