#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/UserInvoicePrintServices.h"

struct HubBundle;

// Where the goods and invoice reports are wired: registered with the router
// from the hub's bundle when the program starts, each over the report base.
class GoodsReportsModule
{
public:
    explicit GoodsReportsModule(HubBundle &hub);
    ~GoodsReportsModule();

private:
    static UserInvoicePrintServices userInvoicePrintServices(HubBundle &hub);

    ReportFormServices m_report;
    UserInvoicePrintServices m_userInvoicePrint;
};
