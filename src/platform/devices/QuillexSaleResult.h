#pragma once

#include <QString>

// What the Quillex control reports about one sale. The accounting program
// reads the status and the first seven texts; the test program shows them
// all.
struct QuillexSaleResult
{
    QString TransactionNo;
    QString Rrn;
    QString TransactionDate;
    QString TransactionTime;
    QString ResponseCode;
    QString StatusCodeText;
    int StatusCode = 0;
    QString OptionalField;
    QString Amount;
    QString ApprovalCode;
    QString CardNo;
    QString MerchantId;
    QString PcPosStatus;
    QString ProcessingCode;
    QString TerminalNo;
};
