#pragma once

#include "reports/financial/ReportCentre.h"
#include "reports/financial/TurnoverServices.h"

// What the cost-centre and project turnover reaches outside itself: the
// turnover family's services (its print goes to the centre prints) and
// the hub's centre lookup and record. A hook left empty does nothing.
struct CentreTurnoverServices
{
    TurnoverServices turnover;
    ReportCentreLookup lookup;
    ReportCentreReader centre;
};
