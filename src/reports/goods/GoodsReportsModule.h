#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/InvoiceWorkServices.h"

struct HubBundle;

// Where the goods and invoice reports are wired: registered with the router
// from the hub's bundle when the program starts, each over the report base.
class GoodsReportsModule
{
public:
    explicit GoodsReportsModule(HubBundle &hub);
    ~GoodsReportsModule();

private:
    static InvoiceWorkServices invoiceWorkServices(HubBundle &hub);

    ReportFormServices m_report;
    InvoiceWorkServices m_invoiceWork;
};
