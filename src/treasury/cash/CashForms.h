#pragma once

#include "treasury/cash/CashSheetForm.h"

class AccountHub;
class HubPickers;
class HubRecords;
class Router;

// The cash and bank sheets as the program wires them at start: the router
// learns both sheets and both numbered sheet windows by class name; its opener
// (PRO_Master_InpOut4CashOrBank, form codes 1101, 1102, 1151, 1152) picks
// the one of the company's mode.
class CashForms
{
public:
    // pickers may be null (tests that drive the forms directly).
    CashForms(AccountHub &accounts, HubRecords &records, HubPickers *pickers)
        : m_accounts(accounts), m_records(records), m_pickers(pickers)
    {
    }

    // The user's document settings, the sheet print and the voucher print;
    // each unset one reads nothing or prints nothing.
    void setServices(CashSheetForm::SettingsReader settings,
                     std::function<void(qint64 sheetId, const TSettingWorkDoc &settings)> sheetPrint,
                     std::function<void(qint64 voucherId)> voucherPrint)
    {
        m_settings = std::move(settings);
        m_sheetPrint = std::move(sheetPrint);
        m_voucherPrint = std::move(voucherPrint);
    }

    void registerForms(Router &router);

private:
    void wire(CashSheetForm &form) const;
    template <typename Sheet>
    void registerSheet(Router &router, const QString &className);

    AccountHub &m_accounts;
    HubRecords &m_records;
    HubPickers *m_pickers;
    CashSheetForm::SettingsReader m_settings;
    std::function<void(qint64, const TSettingWorkDoc &)> m_sheetPrint;
    std::function<void(qint64)> m_voucherPrint;
};
