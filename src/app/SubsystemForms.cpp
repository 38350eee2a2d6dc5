#include "app/SubsystemForms.h"

#include "frame/about/AboutForms.h"
#include "accounts/AccountForms.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/router/Router.h"

SubsystemForms::SubsystemForms(Router &router, TForm_1View &view, RightsSource &rights, TForm_Pro &pro,
                               QWidget *mainForm)
{
    AboutForms::registerForms(router, pro, mainForm);

    // The account pickers leave their choice in the hub object's buffer.
    m_accounts = std::make_unique<AccountHub>(view.environment(), rights, view.SelectNewRow_From_ViewForms,
                                              view.IDArray_4SelecedRow, view.NameArray_4SelectedRow);
    m_accountForms = std::make_unique<AccountForms>(*m_accounts, &router);
    m_accountForms->registerForms(router);
}

SubsystemForms::~SubsystemForms() = default;
