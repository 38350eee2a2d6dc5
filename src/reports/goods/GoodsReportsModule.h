#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/ClubReportServices.h"
#include "reports/goods/InvoicePaymentsServices.h"
#include "reports/goods/InvoiceListServices.h"

struct HubBundle;

// Where the goods and invoice reports are wired: registered with the router
// from the hub's bundle when the program starts, each over the report base.
class GoodsReportsModule
{
public:
    explicit GoodsReportsModule(HubBundle &hub);
    ~GoodsReportsModule();

    // The invoice list's services over the hub's bundle.
    static InvoiceListServices invoiceListServices(HubBundle &hub);

private:
    static ClubReportServices clubServices(HubBundle &hub);
    InvoicePaymentsServices paymentServices(HubBundle &hub) const;

    ReportFormServices m_report;
    ClubReportServices m_club;
    InvoicePaymentsServices m_payments;
    InvoiceListServices m_invoiceList;
};
