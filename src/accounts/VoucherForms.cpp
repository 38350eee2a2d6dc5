/*
 * Registers the voucher forms with the router and builds the services they share. The router keeps
 * factories, and the first one that makes an entry form calls services(), which creates the
 * document context and fills the service callbacks; later forms reuse both. Factories and
 * callbacks capture this object, so it must outlive the router's use of them and every form made
 * here.
 */
#include "accounts/VoucherForms.h"

#include "accounts/TForm_BasicWorkDoc.h"
#include "accounts/TForm_BasicWorkDocNew.h"
#include "accounts/TForm_CreateDoc.h"
#include "accounts/TForm_CreateDocNew.h"
#include "accounts/VoucherFormServices.h"
#include "hub/TForm_1View.h"
#include "hub/accounts/AccountHub.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/documents/DocumentTabHost.h"
#include "hub/records/HubRecords.h"
#include "hub/router/FormRegistry.h"
#include "hub/router/Router.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/DbError.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint16 kOpeningVoucherType = 11;

} // namespace

VoucherForms::VoucherForms(TForm_1View &view, TForm_Pro &pro, RightsSource &rights, AccountHub &accounts,
                           HubPickers &pickers, HubRecords &records, Router *router)
    : m_view(view), m_pro(pro), m_rights(rights), m_accounts(accounts), m_pickers(pickers), m_records(records),
      m_router(router)
{
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
VoucherForms::~VoucherForms() = default;

QStringList VoucherForms::formClasses()
{
    return {u"TForm_CreateDoc"_s, u"TForm_CreateDocNew"_s};
}

// Made when the first voucher form is: by then a company is open.
VoucherFormServices &VoucherForms::services()
{
    // m_services is set only after the context was made. If the connection is not open the call
    // throws and leaves it unset, so a later call tries again.
    if (m_services)
        return *m_services;
    HubEnvironment &env = m_view.environment();
    m_ctx = HubDocumentContext::make(env);
    if (!m_ctx)
        throw DbError(u"The company connection is not open"_s);
    m_ctx->rights = &m_rights;
    m_ctx->accounts = &m_accounts;
    // This is a pointer into the account hub, not a copy: the context and the hub work on the same
    // flag.
    m_ctx->selectFlag = &m_accounts.SelectNewRow_From_ViewForms;
    m_ctx->dateCheck = [this](const QString &date) {
        return m_pro.PRO_Ts_Tarikh(QString(), date, false, false, true, true, true);
    };
    // The services keep a reference to *m_ctx. The header declares m_ctx before m_services, so the
    // services are destroyed first; keep that order.
    m_services = std::make_unique<VoucherFormServices>(*m_ctx);
    VoucherFormServices &s = *m_services;
    s.accounts = &m_accounts;
    s.pickers = &m_pickers;
    s.records = &m_records;
    s.env = &env;
    s.settings = [this](int user) {
        // The call leaves its result in the view's SettingWorkDoc, so it must come before the
        // read. The caller receives a copy that later calls do not change.
        m_view.PRO_GetSettingWorkDoc(1, user);
        return m_view.SettingWorkDoc;
    };
    s.print = [this](int decisive, int id, qint16 preview, qint16 count) {
        m_view.PRO_PrintOneDoc(decisive, id, preview, false, count, false);
    };
    s.editAccount = [this](bool create, quint32 id) {
        m_accounts.services().PRO_CreateEditAcc_From_WorkAcc(create, id);
        // The editor's outcome is not passed on: this callback returns 0 each time, unlike
        // editDetailAccount, which returns the editor's value.
        return quint32(0);
    };
    s.editDetailAccount = [this](bool create, quint32 id, const QString &group) {
        return m_accounts.analysisTrees().PRO_ShowFrm4_InsertEdit1MainTafsili(create, id, group);
    };
    s.showForm = [this](int code, const QString &caption, int objectId) {
        // Without a router, or for a code it does not offer, the request is dropped silently.
        if (!m_router || !m_router->isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = objectId;
        m_router->show(request);
    };
    return s;
}

void VoucherForms::registerForms(Router &router)
{
    // services() runs inside the factory, not at registration, so the forms can be registered
    // before a company is open.
    router.registerForm(u"TForm_CreateDoc"_s, [this]() -> QWidget * { return new TForm_CreateDoc(services()); });
    router.registerForm(u"TForm_CreateDocNew"_s, [this]() -> QWidget * { return new TForm_CreateDocNew(services()); });
    router.registerForm(u"TForm_BasicWorkDoc"_s, [this]() -> QWidget * { return new TForm_BasicWorkDoc(services()); });
    router.registerForm(u"TForm_BasicWorkDocNew"_s,
                        [this]() -> QWidget * { return new TForm_BasicWorkDocNew(services()); });
    // Code 11 opens the period's opening voucher (document type 11), or a
    // new one when the period has none.
    router.setOpeningVoucherLookup([this] {
        m_records.documents.PRO_Get_1Doc_Of_MainDoc(0, 0, 0, 0, 0, 0, QString(), QString(), kOpeningVoucherType, 0,
                                                    0, 0);
        // The lookup puts the voucher it finds in Main1Doc, so the id is read straight after the
        // call.
        return int(m_records.documents.Main1Doc.Id);
    });
    // The voucher tab host: its tabs hold the child voucher forms above.
    if (!m_forms)
        return;
    // setFormRegistry must be called before registerForms, or this host is left out. m_mainForm is
    // read only when a host is made, so setMainForm may come later.
    router.registerForm(u"TForm_MasterDoc"_s, [this]() -> QWidget * {
        DocumentTabHost *host = DocumentTabHost::create(m_view.environment(), *m_forms, u"TForm_MasterDoc"_s);
        host->setPrompts(ServicePrompts::of(m_pro));
        if (m_mainForm)
            host->setMainFormSize([main = m_mainForm] { return main ? main->size() : QSize(); });
        return host;
    });
}
