#pragma once

#include <QString>

// What a Tolmo terminal answers about one sale, as its wrapper hands it to
// the payment form's result handler.
struct TTransactionResult
{
    QString TransactionNo;
    QString Rrn;
    QString TransactionDate;
    QString TransactionTime;
    QString ResponseCode;
    QString StatusCodeText;
    int StatusCode = 0;
    QString OptionalField;
    QString ResponseCodeText;

    // "0" and "00" report a completed sale.
    bool saleCompleted() const { return ResponseCode == QLatin1String("0") || ResponseCode == QLatin1String("00"); }
};
