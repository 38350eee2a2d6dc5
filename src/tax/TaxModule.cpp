/*
 * Connects the tax client's form to the hub by registering a factory for the form and setting the
 * callbacks behind the hub's tax lookups and invoice list. The factory stores the form it makes in
 * m_workForm, and the callbacks test that pointer on each call, so they can be installed before
 * the form exists. They all work with the one client inside that form. The callbacks capture this
 * module, which must therefore outlive their use by the view.
 */
#include "tax/TaxModule.h"

#include "hub/HubBundle.h"
#include "hub/HubEnvironment.h"
#include "hub/TForm_1View.h"
#include "shared/TForm_Pro.h"
#include "tax/TForm_TaxMovadin.h"
#include "tax/TaxListWindowSession.h"
#include "tax/TaxLookups.h"

using namespace Qt::Literals::StringLiterals;

TaxModule::TaxModule(HubBundle &hub)
{
    TForm_1View &view = hub.view;
    TForm_Pro &pro = hub.pro;
    QWidget *mainForm = hub.mainForm;
    view.registerSharedForm(u"TForm_TaxMovadin"_s, [this, &view, &pro, mainForm]() -> QWidget * {
        auto *form = new TForm_TaxMovadin(pro, mainForm);
        form->setWindowFlag(Qt::Window);
        form->hide();
        form->traceLine = [&view](const QString &line) { emit view.traceLine(line); };
        // A token taken under the old identity must not be used any more.
        QObject::connect(&view, &TForm_1View::companyIdentityLoaded, form, [form] { form->client().clearToken(); });
        m_workForm = form;
        return form;
    });
    installLookups(view, hub.env);
    installList(view);
}

TaxModule::~TaxModule() = default;

TForm_TaxMovadin *TaxModule::workForm() const
{
    return m_workForm;
}

// The invoice list's tax actions, one session a list window; without a work
// form (before the first login) the list gets none and keeps its tax
// buttons off.
void TaxModule::installList(TForm_1View &view)
{
    view.taxList.open = [this, &view](QWidget *list, std::function<void()> refresh) -> std::unique_ptr<TaxListSession> {
        if (!m_workForm)
            return nullptr;
        // The session keeps using this form's client, so sessions of several list windows share
        // one token and one set of company settings.
        return std::make_unique<TaxListWindowSession>(*m_workForm, view, list, std::move(refresh));
    };
    view.taxList.clearToken = [this] {
        if (m_workForm)
            m_workForm->client().clearToken();
    };
}

void TaxModule::installLookups(TForm_1View &view, HubEnvironment &env)
{
    const auto reporter = [&env](const QString &error, const QString &location, bool box) {
        env.reportError(nullptr, box, error, location);
    };
    view.taxLookups.economicCode = [this, reporter](const QString &code) {
        // An empty list means there was no form to ask; otherwise six texts come back in this
        // fixed order, even when the lookup failed.
        if (!m_workForm)
            return QStringList();
        TaxLookups lookups(m_workForm->client());
        lookups.reportError = reporter;
        lookups.PRO_TaxGET_ECONOMIC_CODE(code);
        const TEconomicInformation &e = lookups.EconomicInformation;
        return QStringList{e.NameTrade4Economic, e.TaxPayerStatus,     e.nationalId,
                           e.TaxPayerType,       e.PostalcodeTaxpayer, e.AddressTaxpayer};
    };
    view.taxLookups.fiscalInformation = [this, reporter, &env](const QString &memoryId, int portal,
                                                              const QString &address, const QString &key) {
        TaxLookupDoors::FiscalAnswer answer;
        if (!m_workForm)
            return answer;
        // The lookup reads its identity from the client, so the given values must be set before it
        // runs. They stay there afterwards, and the address is written to both the application
        // details and the client to keep the two equal.
        TaxClient &client = m_workForm->client();
        client.TaxUniqueID = memoryId;
        client.TaxURLMainOrSanBox = portal;
        client.TaxPrivateKeyInp = key;
        env.pro().DetailsApp.Employer2_TaxURLBase = address;
        client.baseUrl = address;
        TaxLookups lookups(client);
        lookups.reportError = reporter;
        try {
            lookups.PRO_TaxGET_FISCAL_INFORMATION();
            answer = {lookups.Result4GET_FISCAL_INFORMATION, lookups.Error4FISCAL};
        } catch (const std::exception &error) {
            // Exceptions that the lookup lets through, such as one from sending, end here: they
            // are reported with a box, and the same text is returned as the answer's error.
            env.reportError(&error, true, QString::fromUtf8(error.what()), u"PRO_TaxGET_FISCAL_INFORMATION"_s);
            answer.error = QString::fromUtf8(error.what());
        }
        return answer;
    };
}
