#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

class MemoryTable;

// What the trial balance reaches outside itself, besides the report base's
// services. A hook left empty does nothing.
struct TrialBalanceServices
{
    ReportFormServices report;

    // PRO_CreateEditAcc_From_WorkAcc.
    std::function<void(bool create, quint32 account)> editAccount;
    // PRO_PrintBalanceAcc, always with the preview.
    std::function<void(const MemoryTable &rows, const QString &start, const QString &end, const QString &title,
                       int printType, bool design)>
        print;
};
