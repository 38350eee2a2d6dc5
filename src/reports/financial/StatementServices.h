#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class MemoryTable;

// What the statements (final profit and loss, balance sheet, profit and
// loss by operation, balance status) reach outside themselves, besides the
// report base's services. A hook left empty does nothing.
struct StatementServices
{
    ReportFormServices report;

    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(bool create, quint32 account)> editAccount;
    // PRO_PrintProfitLossFinal: the statement with its details text.
    std::function<void(const MemoryTable &rows, const QString &details, bool design)> printFinalProfitLoss;
    // PRO_PrintBalanceAccFinal: the paired balance sheet up to the end date.
    std::function<void(const MemoryTable &rows, const QString &endDate, bool design)> printBalanceSheet;
    // PRO_PrintProfitLoss: the statement by operation up to the end date.
    std::function<void(const MemoryTable &rows, const QString &endDate, bool design)> printProfitLoss;
};
