#pragma once

#include "reports/financial/TurnoverServices.h"

#include <QString>
#include <functional>

class MemoryTable;

// What the ledger of an index number reaches outside itself: the turnover
// family's services and its own print (PRO_PrintReportDoc4Acc_Shakhes: the
// rows, the print title, the account name, the index number, the date range,
// the mode 1 joint or 2 separate, and the designer switch). A hook left
// empty does nothing.
struct IndexLedgerServices
{
    TurnoverServices turnover;
    std::function<void(const MemoryTable &rows, const QString &title, const QString &accountName,
                       const QString &index, const QString &range, int mode, bool design)>
        print;
};
