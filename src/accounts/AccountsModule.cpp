/*
 * Builds the accounts form groups one after another, hands them the services they need from the
 * bundle and lets them register their forms. Five groups register with the router, the index forms
 * with the main view. The detail and cost-centre pickers are installed while the analysis group is
 * being constructed, the voucher picker by a separate call after its group's forms.
 */
#include "accounts/AccountsModule.h"

#include "accounts/AccAutoSettingForms.h"
#include "accounts/AccountForms.h"
#include "accounts/AccountIndexForms.h"
#include "accounts/AnalysisTreeForms.h"
#include "accounts/VoucherForms.h"
#include "accounts/VoucherToolForms.h"
#include "hub/HubBundle.h"
#include "hub/TForm_1View.h"
#include "hub/records/HubRecords.h"

// The local references name objects inside the bundle, so the forms and lambdas made here go on
// using those objects after the constructor returns; they must outlive this module.
AccountsModule::AccountsModule(HubBundle &hub)
{
    Router &router = hub.router;
    TForm_1View &view = hub.view;
    // The tax subsystem sets its lookup after this module: it is read when
    // a check is used.
    const auto taxCheck = [&view](const QString &code) {
        // Without a lookup the check answers an empty list, so calling it early does not run an
        // unset function.
        return view.taxLookups.economicCode ? view.taxLookups.economicCode(code) : QStringList();
    };
    m_accountForms = std::make_unique<AccountForms>(hub.accounts, &router);
    m_accountForms->setTaxCheck(taxCheck);
    m_accountForms->registerForms(router);
    m_voucherForms = std::make_unique<VoucherForms>(view, hub.pro, hub.rights, hub.accounts, hub.pickers, hub.records,
                                                    &router);
    m_voucherForms->setMainForm(hub.mainForm);
    m_voucherForms->setFormRegistry(&hub.forms);
    m_voucherForms->registerForms(router);
    m_analysisForms = std::make_unique<AnalysisTreeForms>(hub.accounts, hub.records.detailAccounts, &hub.pickers);
    // The detail editor receives the check when it is first created, so it has to be set before
    // that form is opened.
    m_analysisForms->setTaxCheck(taxCheck);
    m_analysisForms->registerForms(router);
    m_voucherTools = std::make_unique<VoucherToolForms>(hub.accounts, router, view, hub.dispatch);
    m_voucherTools->registerForms(router);
    m_voucherTools->registerPicker(hub.pickers, hub.records, view.SelectNewRow_From_ViewForms);
    m_accAutoSettings = std::make_unique<AccAutoSettingForms>(hub.accounts, hub.pickers, hub.records, router);
    m_accAutoSettings->registerForms(router);
    m_indexForms = std::make_unique<AccountIndexForms>(hub.accounts, router, hub.mainForm);
    m_indexForms->registerForms(view);
}

// Defined here because the header just forward-declares the form classes, and unique_ptr needs the
// complete types to delete them.
AccountsModule::~AccountsModule() = default;
