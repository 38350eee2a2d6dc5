#pragma once

#include "printing/LabelPrintServices.h"
#include "printing/PrintListServices.h"

#include <memory>

class AccountHub;
class DocumentDispatch;
class HubPickers;
class HubRecords;
class Router;
class StockServices;
class TForm_1View;
struct DocumentEngineContext;
struct HubBundle;

// Where the print subsystem's forms are wired: the voucher print lists
// (1010, 1011, 4010500), the invoice group print (6979), the print texts
// (64440) and the barcode and custom labels (67224), registered with the
// router from the hub's bundle when the program starts.
class PrintingModule
{
public:
    // The goods editor the label list opens belongs to the goods module.
    PrintingModule(HubBundle &hub, StockServices &stock);
    ~PrintingModule();

private:
    PrintListServices listServices(HubBundle &hub);
    LabelPrintServices labelServices(HubBundle &hub);
    qint64 salesAccount(HubBundle &hub);

    StockServices *m_stock;
    AccountHub *m_accounts;
    HubRecords *m_records;
    HubPickers *m_pickers;
    DocumentDispatch *m_dispatch;
    std::unique_ptr<DocumentEngineContext> m_context;
};
