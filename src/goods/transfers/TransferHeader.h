#pragma once

#include <QString>
#include <QtGlobal>

// The header of a transfer between stores as its entry form holds it.
struct TransferHeader
{
    bool newWork = true;          // Ts_NewWork
    qint64 idMain = 0;            // IDMain_4Work_OnIt; 0 while new
    QString date;                 // MaskDate
    QString paperNum;             // Ed_PaperNum
    QString explanation;          // Ed_Explan
    QString transferee;           // Ed_Trans
    QString carNumber;            // Ed_CarNum
    int ts4Print = 0;             // Ed_Ts4Print
    int idStatus = 0;             // Ed_IdStatus
    bool sharedGoods = false;     // the shared-goods variant writes the store on every row
    // Both sides' goods of the transfer as it was loaded ("12, 15, "), empty
    // for a new one: an edit walks them again, so that goods taken off the
    // transfer do not keep a stale stock.
    QString goodsAsLoaded;
};
