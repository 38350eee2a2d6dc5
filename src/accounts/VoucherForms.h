#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class AccountHub;
class HubPickers;
class HubRecords;
class RightsSource;
class Router;
class TForm_1View;
class TForm_Pro;
struct DocumentEngineContext;
struct VoucherFormServices;

// The voucher entry forms as the program wires them: the router learns the
// two classes by name (the hub's code 11 and the voucher tab host pick one
// by the company's detail-account mode), and every instance shares one
// document-engine context over the company connection, the hub's pickers
// and records, and the hub's settings and voucher print.
class VoucherForms
{
public:
    VoucherForms(TForm_1View &view, TForm_Pro &pro, RightsSource &rights, AccountHub &accounts, HubPickers &pickers,
                 HubRecords &records, Router *router);
    ~VoucherForms();

    // The form classes this subsystem registers for vouchers.
    static QStringList formClasses();
    void registerForms(Router &router);

private:
    VoucherFormServices &services();

    TForm_1View &m_view;
    TForm_Pro &m_pro;
    RightsSource &m_rights;
    AccountHub &m_accounts;
    HubPickers &m_pickers;
    HubRecords &m_records;
    Router *m_router;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    std::unique_ptr<VoucherFormServices> m_services;
};
