#pragma once

#include "hub/documents/LookupEdits.h"
#include "hub/pickers/HubPickers.h"
#include "reports/financial/TurnoverServices.h"

#include <QString>
#include <QtGlobal>
#include <functional>

// A centre as the centre turnover shows it (PRO_Get_1MainWorkCentral).
struct CentreOfTurnover
{
    bool found = false;
    int group = 0;          // 7 cost centre, 6 project
    qint64 index = 0;       // shakhes
    qint64 code = 0;        // CodeAcc
    QString name;
};

// What the cost-centre and project turnover reaches outside itself: the
// turnover family's services (its print goes to the centre prints) and
// the hub's centre lookup and record. A hook left empty does nothing.
struct CentreTurnoverServices
{
    TurnoverServices turnover;
    // PRO_ShowMainWorkCentral with the form's edits.
    std::function<void(const LookupEdits &edits, const HubPickers::WorkCentralLookup &lookup)> lookup;
    std::function<CentreOfTurnover(qint64 id)> centre;
};
