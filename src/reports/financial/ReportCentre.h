#pragma once

#include "hub/documents/LookupEdits.h"
#include "hub/pickers/HubPickers.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// A cost centre or project as the centre reports read it
// (PRO_Get_1MainWorkCentral).
struct ReportCentre
{
    static constexpr int kHasChildren = 2;
    static constexpr int kFinal = 1;

    bool found = false;
    int group = 0;          // 7 cost centre, 6 project
    qint64 index = 0;       // shakhes
    qint64 code = 0;        // CodeAcc
    QString name;
    qint64 up = 0;          // ID_Up, 0 at the top
    int level = 0;          // Lv_Acc
    int sub = 0;            // SubAcc: 2 with sub-centres, 1 final
};

// The hub's centre lookup behind the reports' edits
// (PRO_ShowMainWorkCentral), and its record.
using ReportCentreLookup = std::function<void(const LookupEdits &edits, const HubPickers::WorkCentralLookup &lookup)>;
using ReportCentreReader = std::function<ReportCentre(qint64 id)>;
