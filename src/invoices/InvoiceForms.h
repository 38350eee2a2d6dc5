#pragma once

#include "hub/documents/SheetSaleInvoice.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <memory>

class AccountHub;
class FormRegistry;
class GoodsDocumentCopy;
class HubPickers;
class HubRecords;
class PrinterList;
class RightsSource;
class Router;
class TForm_1View;
class TForm_1Grid_4MainWorkStuff;
class TForm_Pro;
struct DocumentEngineContext;
struct InvoiceFormServices;

// The invoice forms as the program wires them at start: the router learns
// the invoice-settings form, the two invoice entry twins with their child
// windows, and the six invoice tab hosts (sale, purchase, both returns, both
// pre-invoices), whose tabs hold the child windows. Every invoice form
// shares one document-engine context over the company connection.
class InvoiceForms
{
public:
    InvoiceForms(TForm_1View &view, HubRecords &records);
    ~InvoiceForms();

    // The hub parts the invoice entry forms and hosts need; without them
    // only the settings form is registered.
    void setEntryHub(TForm_Pro &pro, RightsSource &rights, AccountHub &accounts, FormRegistry &forms,
                     QWidget *mainForm);
    // The hub's pickers the invoice form opens: goods for the rows, detail
    // accounts and cost objects for the header.
    void setPickers(HubPickers &pickers) { m_pickers = &pickers; }
    // The phone book's contact card exists: the customer-club button works.
    void setPhoneBookAvailable(bool available) { m_phoneBook = available; }
    // The entry form classes and the host classes registerForms() adds.
    static QStringList entryClasses();
    static QStringList hostClasses();

    void registerForms(Router &router);
    // The store receipt and issue hosts, whose tabs hold the same entry
    // forms; nothing without the entry hub.
    void registerStoreHosts(Router &router);

    // The purchase-order host (TForm_MasterOrderBuy, form code 73) and its
    // tabs' order forms; nothing without the entry hub.
    void registerOrderForms(Router &router);

    // The hub's copy between goods documents that the entry forms use, for
    // the lists that offer "copy to another kind"; null without the entry
    // hub. Throws DbError before a company is open.
    GoodsDocumentCopy *documentCopy();

    // Saves a sale invoice read from a spreadsheet as the sale form would
    // (SheetInvoiceSave) over the open company.
    SheetSaleInvoice::Outcome saveSheetInvoice(const SheetSaleInvoice &invoice);

private:
    // The settings form's "طراحی چاپ" of a template column.
    static void designTemplate(TForm_1View &view, int kind, const QString &column, const QString &templateName);
    InvoiceFormServices &services();
    void registerEntryForms(Router &router);
    void registerHost(Router &router, const QString &hostClass, const QString &caption);
    // The invoice picker, made on first use and kept.
    void registerPicker();
    void wireCopyAndPrint(InvoiceFormServices &s);

    TForm_1View &m_view;
    HubRecords &m_records;
    std::unique_ptr<PrinterList> m_printers;
    TForm_Pro *m_pro = nullptr;
    RightsSource *m_rights = nullptr;
    AccountHub *m_accounts = nullptr;
    HubPickers *m_pickers = nullptr;
    FormRegistry *m_forms = nullptr;
    Router *m_router = nullptr;
    QPointer<QWidget> m_mainForm;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    std::unique_ptr<InvoiceFormServices> m_services;
    std::unique_ptr<GoodsDocumentCopy> m_documentCopy;
    QPointer<TForm_1Grid_4MainWorkStuff> m_workStuffPicker;
    bool m_phoneBook = false;
};
