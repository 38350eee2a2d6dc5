#pragma once

#include "hub/HubBundle.h"

#include <memory>

// The hub's services the subsystems share for the run (the account side,
// the record services, the pickers, the document dispatch), the hooks every
// document context gets from them, and the one bundle that hands all of it,
// with the router and the hub object, to the subsystems' modules.
class HubServices
{
public:
    // forms: the router's form classes.
    HubServices(Router &router, FormRegistry &forms, TForm_1View &view, RightsSource &rights, TForm_Pro &pro,
                QWidget *mainForm);
    ~HubServices();

    HubBundle &bundle() { return *m_bundle; }

private:
    HubEnvironment &m_env;
    std::unique_ptr<AccountHub> m_accounts;
    std::unique_ptr<HubRecords> m_records;
    std::unique_ptr<HubPickers> m_pickers;
    std::unique_ptr<DocumentDispatch> m_dispatch;
    std::unique_ptr<HubBundle> m_bundle;
};
