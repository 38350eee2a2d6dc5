#pragma once

#include <memory>

class AccAutoSettingForms;
class AccountForms;
class AccountIndexForms;
class AnalysisTreeForms;
class VoucherForms;
class VoucherToolForms;
struct HubBundle;

// Where the accounts subsystem's forms are wired: the chart of accounts,
// the vouchers, the detail-account and cost-centre trees with their
// pickers, the voucher tools with the voucher picker and the automatic
// account settings, registered with the router from the hub's bundle when
// the program starts, and kept for the run.
class AccountsModule
{
public:
    explicit AccountsModule(HubBundle &hub);
    ~AccountsModule();

private:
    std::unique_ptr<AccountForms> m_accountForms;
    std::unique_ptr<VoucherForms> m_voucherForms;
    std::unique_ptr<AnalysisTreeForms> m_analysisForms;
    std::unique_ptr<VoucherToolForms> m_voucherTools;
    std::unique_ptr<AccAutoSettingForms> m_accAutoSettings;
    std::unique_ptr<AccountIndexForms> m_indexForms;
};
