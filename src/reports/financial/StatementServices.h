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
    // PRO_PrintRemainAcc: the balance status with its title and template
    // type (0 when no template fits).
    std::function<void(const MemoryTable &rows, const QString &start, const QString &end, const QString &title,
                       int type, bool design)>
        printBalanceStatus;
    // An error box over the form: text, caption, button.
    std::function<void(const QString &text, const QString &caption, const QString &button)> tell;
    // PRO_ShowFrm4_InsertEdit1MainTafsili: the detail-account editor.
    std::function<void(quint32 detailAccount)> editDetailAccount;
};
