#pragma once

#include "reports/financial/ReportCentre.h"
#include "reports/financial/TrialBalanceServices.h"

#include <QString>
#include <functional>

class MemoryTable;

// What the centre balances by level reach outside themselves: the trial
// balance's services, the hub's centre lookup and record, and the centre
// balance print. A hook left empty does nothing.
struct CentreBalanceServices
{
    TrialBalanceServices trial;
    ReportCentreLookup lookup;
    ReportCentreReader centre;
    // PRO_PrintBalanceCostProject, always with the preview.
    std::function<void(const MemoryTable &rows, const QString &start, const QString &end, const QString &levelText,
                       int printType, bool design, const QString &title)>
        print;
};
