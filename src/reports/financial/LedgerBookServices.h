#pragma once

#include "reports/common/ReportFormServices.h"

#include <QString>
#include <functional>

class MemoryTable;

// What the general-ledger book reaches outside itself, besides the report
// base's services. A hook left empty does nothing.
struct LedgerBookServices
{
    ReportFormServices report;

    // The account lookup of ledger accounts behind the choice edits
    // (PRO_ShowAcc with several accounts): id edit, name edit, key.
    std::function<void(QWidget *form, QWidget *idEdit, QWidget *nameEdit, QWidget *freeEdit, int key)> lookup;
    // PRO_PrintReportTotalAccKol_4_All.
    std::function<void(const MemoryTable &rows, const QString &range, bool design)> printBook;
    // PRO_PrintReportTotalAccKol_1_Acc into the folder as PDF.
    std::function<void(const MemoryTable &rows, const QString &range, const QString &code, const QString &folder)>
        exportLedger;
    // The folder shown after the export; unset, the desktop's file manager.
    std::function<void(const QString &folder)> showFolder;
};
