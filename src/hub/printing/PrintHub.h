#pragma once

#include "hub/printing/AccountReportPrints.h"
#include "hub/printing/AwardCouponPrint.h"
#include "hub/printing/BalanceReportPrints.h"
#include "hub/printing/ChequeDocumentPrints.h"
#include "hub/printing/ChequeOperationPrints.h"
#include "hub/printing/CounterSlipPrints.h"
#include "hub/printing/GoodsDocumentPrints.h"
#include "hub/printing/PhoneBookPrint.h"
#include "hub/printing/PriceListPrint.h"
#include "hub/printing/PrintDevices.h"
#include "hub/printing/PrintRoutine.h"
#include "hub/printing/PrintSettingsLoader.h"
#include "hub/printing/ReportBindings.h"
#include "hub/printing/StockReportPrints.h"
#include "hub/printing/StoreTransferPrint.h"
#include "hub/printing/VoucherPrints.h"
#include "hub/printing/WorkStuffPrint.h"

#include <QString>
#include <memory>

class BoxPrintPrompts;
class HubEnvironment;
class QtPrinterList;
class QtReportOutput;
class RightsSource;
class TableKUsers;

// The hub's printing side in one object: the binding components, the print
// and document settings records and their loaders, the common print steps
// and the document prints built on them.
class PrintHub
{
public:
    // rights: nullptr tests the users table. Devices left empty are Qt's.
    PrintHub(HubEnvironment &env, TSettingWorkStuff &settingWorkStuff, TSettingWorkDoc &settingWorkDoc,
             RightsSource *rights = nullptr, PrintDevices devices = {});
    ~PrintHub();

    ReportBindings &bindings() { return m_bindings; }
    PrintRoutine &routine() { return m_routine; }
    VoucherPrints &vouchers() { return m_vouchers; }
    ChequeDocumentPrints &chequeDocuments() { return m_chequeDocuments; }
    ChequeOperationPrints &chequeOperations() { return m_chequeOperations; }
    StoreTransferPrint &storeTransfer() { return m_storeTransfer; }
    // The production and store papers, with the user's price type of the
    // goods settings given.
    GoodsDocumentPrints goodsDocuments(const TSetting4_Stuff &goodsSettings)
    {
        return GoodsDocumentPrints(m_routine, goodsSettings);
    }
    StockReportPrints &stockReports() { return m_stockReports; }
    // The report prints over the rows the report forms show.
    AccountReportPrints &accountReports() { return m_accountReports; }
    BalanceReportPrints &balanceReports() { return m_balanceReports; }
    PriceListPrint &priceList() { return m_priceList; }
    PhoneBookPrint &phoneBook() { return m_phoneBook; }
    WorkStuffPrint &workStuff() { return m_workStuff; }
    CounterSlipPrints &counterSlips() { return m_counterSlips; }
    AwardCouponPrint &awardCoupons() { return m_awardCoupons; }

    void PRO_GetSettingWorkStuff(int IDInput_In, int IdUser_In);
    void PRO_GetSettingWorkDoc(int IDInput_In, int IdUser_In);
    // The installed printers as the last invoice-settings load listed them,
    // one a line; the load also puts them into the procedure object's
    // printer memo.
    QString printerListText() const { return m_printerListText; }

private:
    static PrintDevices withDefaults(PrintDevices devices, std::unique_ptr<QtReportOutput> &output,
                                     std::unique_ptr<QtPrinterList> &printers,
                                     std::unique_ptr<BoxPrintPrompts> &prompts);

    TSettingWorkStuff &m_settingWorkStuff;
    TSettingWorkDoc &m_settingWorkDoc;
    std::unique_ptr<TableKUsers> m_users;
    std::unique_ptr<QtReportOutput> m_qtOutput;
    std::unique_ptr<QtPrinterList> m_qtPrinters;
    std::unique_ptr<BoxPrintPrompts> m_boxPrompts;
    PrintDevices m_devices;
    ReportBindings m_bindings;
    PrintSettingsLoader m_loader;
    PrintRoutine m_routine;
    VoucherPrints m_vouchers;
    ChequeDocumentPrints m_chequeDocuments;
    ChequeOperationPrints m_chequeOperations;
    StoreTransferPrint m_storeTransfer;
    StockReportPrints m_stockReports;
    AccountReportPrints m_accountReports;
    BalanceReportPrints m_balanceReports;
    PriceListPrint m_priceList;
    PhoneBookPrint m_phoneBook;
    CounterSlipPrints m_counterSlips;
    AwardCouponPrint m_awardCoupons;
    WorkStuffPrint m_workStuff;
    QString m_printerListText;
};
