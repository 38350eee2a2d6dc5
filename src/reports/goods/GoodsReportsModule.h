#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/ClubReportServices.h"
#include "reports/goods/InvoiceListServices.h"
#include "reports/goods/InvoicePaymentsServices.h"
#include "reports/goods/InvoiceWorkServices.h"
#include "reports/goods/MadeGoodsReportServices.h"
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

    // The invoice list's services over the hub's bundle.
    static InvoiceListServices invoiceListServices(HubBundle &hub);

private:
    static ClubReportServices clubServices(HubBundle &hub);
    InvoicePaymentsServices paymentServices(HubBundle &hub) const;
    StockReportServices stockReportServices(HubBundle &hub, StockServices &stock) const;
    static InvoiceWorkServices invoiceWorkServices(HubBundle &hub);
    MadeGoodsReportServices madeGoodsServices(HubBundle &hub) const;

    ReportFormServices m_report;
    ClubReportServices m_club;
    InvoicePaymentsServices m_payments;
    InvoiceListServices m_invoiceList;
    StockReportServices m_stock;
    InvoiceWorkServices m_invoiceWork;
    MadeGoodsReportServices m_made;
};
