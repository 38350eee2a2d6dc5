#pragma once

#include <memory>

class AccountHub;
class AccountsModule;
class CardTerminalLink;
class DevicesModule;
class TaxModule;
class FinancialReportsModule;
class GoodsReportsModule;
class DocumentDispatch;
class FormRegistry;
class FrameModule;
class GoodsModule;
class HubPickers;
class HubRecords;
class HubServices;
class InvoicePaymentLink;
class InvoicesModule;
class PersonnelModule;
class PrintingModule;
class QString;
class QWidget;
class RightsSource;
class Router;
class TForm_1View;
class TForm_Pro;
class TreasuryModule;
class UpkeepInternetLink;
class UpkeepModule;
struct UpkeepDoors;

// The subsystems of the program, made in their order over the hub's
// services for the run. Each subsystem wires its own forms in its module
// (frame/FrameModule, accounts/AccountsModule, goods/GoodsModule,
// invoices/InvoicesModule, treasury/TreasuryModule); here are only the
// order and the links that join two subsystems. A subsystem not built yet
// registers nothing; its menu items stay disabled.
class SubsystemModules
{
public:
    // forms: the router's form classes (the voucher tab host makes its tabs' forms from them).
    SubsystemModules(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights, TForm_Pro &pro,
                     QWidget *mainForm);
    ~SubsystemModules();

    AccountHub &accounts();
    HubRecords &records();
    HubPickers &pickers();
    // Edit and delete of any document; the program wires its doors to the forms.
    DocumentDispatch &documentDispatch();
    GoodsReportsModule &goodsReports();

private:
    // The form classes registered from now on are recorded under `name`.
    void registering(const QString &name);
    UpkeepDoors upkeepDoors(QWidget *mainForm);

    std::unique_ptr<HubServices> m_hub;
    std::unique_ptr<FrameModule> m_frame;
    std::unique_ptr<AccountsModule> m_accounts;
    std::unique_ptr<GoodsModule> m_goods;
    std::unique_ptr<InvoicesModule> m_invoices;
    std::unique_ptr<TreasuryModule> m_treasury;
    std::unique_ptr<InvoicePaymentLink> m_invoicePayments;
    std::unique_ptr<UpkeepInternetLink> m_internet;
    std::unique_ptr<UpkeepModule> m_upkeep;
    std::unique_ptr<PersonnelModule> m_personnel;
    std::unique_ptr<PrintingModule> m_printing;
    std::unique_ptr<DevicesModule> m_devices;
    std::unique_ptr<TaxModule> m_tax;
    std::unique_ptr<FinancialReportsModule> m_financialReports;
    std::unique_ptr<GoodsReportsModule> m_goodsReports;
    std::unique_ptr<CardTerminalLink> m_cardTerminals;
};
