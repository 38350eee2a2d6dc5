#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/InvoicePaymentsServices.h"

struct HubBundle;

// Where the goods and invoice reports are wired: registered with the router
// from the hub's bundle when the program starts, each over the report base.
class GoodsReportsModule
{
public:
    explicit GoodsReportsModule(HubBundle &hub);
    ~GoodsReportsModule();

private:
    InvoicePaymentsServices paymentServices(HubBundle &hub) const;

    ReportFormServices m_report;
    InvoicePaymentsServices m_payments;
};
