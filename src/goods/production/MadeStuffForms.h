#pragma once

#include "goods/production/MadeListServices.h"
#include "goods/production/MadeStuffFormServices.h"

#include <QPointer>

#include <memory>

class AccountHub;
class HubEnvironment;
class RightsSource;
class Router;
class TForm_Ed_MadeStuff;
struct DocumentEngineContext;

// The production forms as the program wires them at start: the router makes
// a new production form for each opening (code 67002, and 1070300 for a
// production without a bill of material) and a new made-goods list for each
// opening of code 67012. The document
// engine's context is made with the first form, when a company is open,
// with the user's rights, the hub's account side and the date check of the
// shared procedures.
class MadeStuffForms
{
public:
    // hooks: every hook of the services but the context; listHooks: every
    // hook of the list but the environment; rights and accounts may be null.
    MadeStuffForms(HubEnvironment &env, MadeStuffFormServices hooks, MadeListServices listHooks,
                   RightsSource *rights, AccountHub *accounts);
    ~MadeStuffForms();

    void registerForms(Router &router);
    // The separations of goods into parts (code 67022) and their list
    // (67032), which share the production forms. hooks and listHooks: the
    // hooks that differ from the productions' (the definition picker, the
    // edit right, the prints, the delete of kind 67022); the rest are the
    // productions'.
    void registerSeparationForms(Router &router, MadeStuffFormServices hooks, MadeListServices listHooks);

    // The engine's context over the open company.
    DocumentEngineContext &context();

private:
    MadeStuffFormServices services();

    HubEnvironment &m_env;
    MadeStuffFormServices m_hooks;
    MadeListServices m_listHooks;
    RightsSource *m_rights;
    AccountHub *m_accounts;
    std::unique_ptr<DocumentEngineContext> m_ctx;
    QPointer<TForm_Ed_MadeStuff> m_separationList;
};
