#pragma once

#include <memory>

class AccountHub;
class CashForms;
class ChequeForms;
class DocumentDispatch;
class FormRegistry;
class HubEnvironment;
class HubPickers;
class HubRecords;
class RightsSource;
class Router;
class TForm_1View;
struct HubBundle;

// Where the treasury subsystem's forms are wired: the cheque documents,
// operations, books and lists of both company modes, the opening cheques,
// the cheque reports, the cash and bank sheets and their search, and the
// installment list, registered with the router from the hub's bundle when
// the program starts, and kept for the run.
class TreasuryModule
{
public:
    explicit TreasuryModule(HubBundle &hub);
    ~TreasuryModule();

private:
    void registerCashSheets(Router &router, TForm_1View &view);
    void registerChequeReports(Router &router, TForm_1View &view);
    void registerOpeningCheques(Router &router, TForm_1View &view);
    void registerDetailCheques(Router &router, TForm_1View &view);
    void registerChequeDueReports(Router &router, TForm_1View &view, RightsSource &rights);
    void registerCashSearch(Router &router, TForm_1View &view, RightsSource &rights);
    void registerPaidChequeOperationDocument(Router &router, TForm_1View &view);
    void registerChequeLists(Router &router, TForm_1View &view, RightsSource &rights);
    void registerDetailReceivedCheques(Router &router, TForm_1View &view);
    void registerInstallmentsAndPaidSummary(Router &router, FormRegistry &forms, TForm_1View &view,
                                            RightsSource &rights);
    void registerDetailPaidCheques(Router &router, TForm_1View &view);

    HubEnvironment &m_env;
    AccountHub *m_accounts;
    HubRecords *m_records;
    HubPickers *m_pickers;
    DocumentDispatch *m_dispatch;
    std::unique_ptr<ChequeForms> m_chequeForms;
    std::unique_ptr<CashForms> m_cashForms;
};
