#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <QStringList>
#include <memory>

class AccountHub;
class FormRegistry;
class HubPickers;
class HubRecords;
class RightsSource;
class Router;
class TForm_1View;
class TForm_Pro;
struct DocumentEngineContext;
struct VoucherFormServices;

// The voucher entry forms as the program wires them: the router learns the
// two entry classes, their child twins (the hub's code 11 and the voucher
// tab host pick one by the company's detail-account mode) and the tab host
// itself (codes 0 and 1010100), and every entry form shares one
// document-engine context over the company connection, the hub's pickers
// and records, and the hub's settings and voucher print.
class VoucherForms
{
public:
    VoucherForms(TForm_1View &view, TForm_Pro &pro, RightsSource &rights, AccountHub &accounts, HubPickers &pickers,
                 HubRecords &records, Router *router);
    ~VoucherForms();

    // The voucher entry form classes; registerForms() adds their child
    // twins (TForm_BasicWorkDoc, TForm_BasicWorkDocNew) and the tab host
    // TForm_MasterDoc.
    static QStringList formClasses();
    // The main form bounds the voucher tab host's size.
    void setMainForm(QWidget *mainForm) { m_mainForm = mainForm; }
    // The router's form classes, from which the tab host makes its voucher
    // forms; without them the host is not registered.
    void setFormRegistry(FormRegistry *forms) { m_forms = forms; }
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
    QPointer<QWidget> m_mainForm;
    FormRegistry *m_forms = nullptr;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    std::unique_ptr<VoucherFormServices> m_services;
};
