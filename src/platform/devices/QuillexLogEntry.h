#pragma once

#include <QString>

// One transaction of the Quillex control's log.
struct QuillexLogEntry
{
    QString CardNo;
    QString Rrn;
    QString ResponseCode;
    QString TraceNumber;
    QString TransactionDate;
    QString TransactionTime;
    QString TransactionType;
};
