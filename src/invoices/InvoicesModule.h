#pragma once

#include "hub/documents/SheetSaleInvoice.h"

#include <QPointer>
#include <memory>

class AccountHub;
class DocumentDispatch;
class HubEnvironment;
class HubPickers;
class HubRecords;
class InvoiceForms;
class PricingForms;
class QString;
class QWidget;
class RightsSource;
class Router;
class StockServices;
class TForm_1GridMainStufInPayment;
class TForm_1View;
class TForm_Pro;
struct HubBundle;
struct WorkStuffListServices;

// Where the invoices subsystem's forms are wired: the invoice entry forms
// and their hosts, the invoice and store-document lists, pricing and
// repricing, the counter, the cars for sale, the purchase orders and the
// settlement of pre-invoices with its picker, registered with the router
// from the hub's bundle when the program starts, and kept for the run. The
// goods editor and the stock are reached through the hub's stock services.
class InvoicesModule
{
public:
    InvoicesModule(HubBundle &hub, StockServices &stock);
    ~InvoicesModule();

    // The contact card of the messaging forms exists (the program says so
    // once it registered them): the invoices' customer-club button works.
    void setPhoneBookAvailable(bool available);

    // The save of a sale invoice read from a spreadsheet, as the sale form
    // saves one, for the spreadsheet import.
    SheetSaleInvoice::Save sheetInvoiceSave();

private:
    void registerRepricing(Router &router, TForm_1View &view, RightsSource &rights);
    void registerCounter(Router &router, TForm_1View &view);
    // The hub services of the goods document lists.
    WorkStuffListServices goodsListServices(Router &router, TForm_1View &view, RightsSource &rights,
                                            const QString &listClass);
    void registerInvoiceList(Router &router, TForm_1View &view, RightsSource &rights);
    void registerStoreReceipts(Router &router, TForm_1View &view, TForm_Pro &pro, RightsSource &rights);
    void registerCars(Router &router, TForm_Pro &pro);
    void registerOrders(Router &router);
    void registerPreInvoiceSettlement(Router &router, TForm_1View &view, QWidget *mainForm);

    HubEnvironment &m_env;
    AccountHub *m_accounts;
    HubRecords *m_records;
    HubPickers *m_pickers;
    DocumentDispatch *m_dispatch;
    StockServices &m_stock;
    std::unique_ptr<InvoiceForms> m_invoiceForms;
    std::unique_ptr<PricingForms> m_pricingForms;
    QPointer<TForm_1GridMainStufInPayment> m_preInvoicePicker;
};
