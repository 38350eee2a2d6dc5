#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/StockReportServices.h"

struct HubBundle;
class StockServices;

// Where the goods and invoice reports are wired: registered with the router
// from the hub's bundle when the program starts, each over the report base.
// The goods side's stock services serve the goods editor and the stock
// recomputation of the stock reports.
class GoodsReportsModule
{
public:
    GoodsReportsModule(HubBundle &hub, StockServices &stock);
    ~GoodsReportsModule();

private:
    StockReportServices stockReportServices(HubBundle &hub, StockServices &stock) const;

    ReportFormServices m_report;
    StockReportServices m_stock;
};
