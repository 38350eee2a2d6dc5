/*
 * Hands the router factories that build a production form or list at each opening. A factory
 * assembles fresh services from the kept hooks, and the production and separation forms share one
 * engine context made on first need. The factories capture this object, so it must outlive the
 * router's use of them. The separation list is remembered so that its form can refresh it.
 */
#include "goods/production/MadeStuffForms.h"

#include "goods/production/TForm_Ed_MadeStuff.h"
#include "goods/production/TForm_Ed_SeparationStuff.h"
#include "goods/production/TForm_MadeStuff.h"
#include "goods/production/TForm_MadeStuffNoFormol.h"
#include "goods/production/TForm_SeparationStuff.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/HubDocumentContext.h"
#include "hub/router/Router.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

MadeStuffForms::MadeStuffForms(HubEnvironment &env, MadeStuffFormServices hooks,
                               MadeListServices listHooks, RightsSource *rights, AccountHub *accounts)
    : m_env(env), m_hooks(std::move(hooks)), m_listHooks(std::move(listHooks)), m_rights(rights),
      m_accounts(accounts)
{
}

// Defined here, where DocumentEngineContext is complete, because the unique_ptr member cannot
// delete a forward-declared type.
MadeStuffForms::~MadeStuffForms() = default;

DocumentEngineContext &MadeStuffForms::context()
{
    if (!m_ctx) {
        m_ctx = HubDocumentContext::make(m_env);
        // The throw leaves m_ctx empty, so a later opening tries again once a company is open.
        if (!m_ctx)
            throw DbError(u"The company connection is not open"_s);
        m_ctx->rights = m_rights;
        m_ctx->accounts = m_accounts;
    }
    return *m_ctx;
}

MadeStuffFormServices MadeStuffForms::services()
{
    // A copy, so what a caller replaces for one form does not reach the kept hooks.
    MadeStuffFormServices s = m_hooks;
    s.ctx = &context();
    s.env = &m_env;
    return s;
}

void MadeStuffForms::registerForms(Router &router)
{
    router.registerForm(u"TForm_MadeStuff"_s, [this] { return new TForm_MadeStuff(services()); });
    router.registerForm(u"TForm_MadeStuffNoFormol"_s, [this] { return new TForm_MadeStuffNoFormol(services()); });
    // The list takes the environment without the engine context, so building its services does not
    // need context() to succeed.
    router.registerForm(u"TForm_Ed_MadeStuff"_s, [this] {
        MadeListServices s = m_listHooks;
        s.env = &m_env;
        return new TForm_Ed_MadeStuff(std::move(s));
    });
}

void MadeStuffForms::registerSeparationForms(Router &router, MadeStuffFormServices hooks, MadeListServices listHooks)
{
    router.registerForm(u"TForm_SeparationStuff"_s, [this, hooks] {
        MadeStuffFormServices s = services();
        // These three replace the productions' hooks even when empty, so an omitted one does not
        // fall back to the production's picker, edit rule or print.
        s.pickBill = hooks.pickBill;
        s.mayEdit = hooks.mayEdit;
        s.print = hooks.print;
        s.refreshList = [this] {
            // The QPointer turns null when the list is destroyed, and a hidden list is left alone.
            if (m_separationList && m_separationList->isVisible())
                m_separationList->view();
        };
        return new TForm_SeparationStuff(std::move(s));
    });
    router.registerForm(u"TForm_Ed_SeparationStuff"_s, [this, listHooks] {
        MadeListServices s = listHooks;
        s.env = &m_env;
        // Here an empty hook does fall back to the productions' one, but just for editDocument and
        // route; the other hooks stay as given.
        if (!s.editDocument)
            s.editDocument = m_listHooks.editDocument;
        if (!s.route)
            s.route = m_listHooks.route;
        // A later opening overwrites the pointer, so a refresh reaches the list opened last.
        m_separationList = new TForm_Ed_SeparationStuff(std::move(s));
        return m_separationList.data();
    });
}
