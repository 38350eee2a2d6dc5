#pragma once

#include "reports/common/ReportFormServices.h"
#include "reports/goods/ClubReportServices.h"
#include "reports/goods/GoodsLimitWarning.h"
#include "reports/goods/GoodsProfitServices.h"
#include "reports/goods/InvoiceHeaderReportServices.h"
#include "reports/goods/InvoiceListServices.h"
#include "reports/goods/InvoicePaymentsServices.h"
#include "reports/goods/InvoiceRowsServices.h"
#include "reports/goods/InvoiceWorkServices.h"
#include "reports/goods/MadeGoodsReportServices.h"
#include "reports/goods/StockReportServices.h"
#include "reports/goods/TradeReportServices.h"

struct HubBundle;
class Router;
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
    // The login step's question: fetches the goods outside their stock
    // limits for the warning window and answers whether there are any.
    bool goodsOutsideLimits() { return m_limits.fetch(); }

private:
    // The goods movement reports and their netted twins.
    void registerStoreSummaries(Router &router);
    static ClubReportServices clubServices(HubBundle &hub);
    InvoicePaymentsServices paymentServices(HubBundle &hub) const;
    StockReportServices stockReportServices(HubBundle &hub, StockServices &stock) const;
    static InvoiceWorkServices invoiceWorkServices(HubBundle &hub);
    static InvoiceRowsServices invoiceRowsServices(HubBundle &hub, StockServices &stock);
    InvoiceHeaderReportServices invoiceHeaderServices(HubBundle &hub) const;
    static GoodsProfitServices goodsProfitServices(HubBundle &hub);
    static TradeReportServices tradeServices(HubBundle &hub);
    void registerTradeReports(HubBundle &hub);
    MadeGoodsReportServices madeGoodsServices(HubBundle &hub) const;

    ReportFormServices m_report;
    ClubReportServices m_club;
    InvoicePaymentsServices m_payments;
    InvoiceListServices m_invoiceList;
    StockReportServices m_stock;
    InvoiceWorkServices m_invoiceWork;
    GoodsLimitWarning m_limits;
    InvoiceRowsServices m_invoiceRows;
    InvoiceHeaderReportServices m_invoiceHeaders;
    GoodsProfitServices m_goodsProfit;
    TradeReportServices m_trade;
    MadeGoodsReportServices m_made;
};
