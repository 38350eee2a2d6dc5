#pragma once

#include "accounts/AccAutoSettingServices.h"

class AccountHub;
class HubPickers;
class HubRecords;
class Router;

// The automatic-voucher account settings forms as the program wires them:
// the router learns both classes (codes 9903 and 2050000), and each form
// reaches the company, the users, the hub's account and detail-account
// pickers and editors and the router through one set of services.
class AccAutoSettingForms
{
public:
    AccAutoSettingForms(AccountHub &accounts, HubPickers &pickers, HubRecords &records, Router &router);

    void registerForms(Router &router);
    const AccAutoSettingServices &services() const { return m_services; }

private:
    AccAutoSettingServices m_services;
};
