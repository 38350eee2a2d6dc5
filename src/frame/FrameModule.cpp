/*
 * Registers three groups of forms from its constructor and keeps nothing of the bundle itself, so
 * the object has no state afterwards.
 */
#include "frame/FrameModule.h"

#include "frame/about/AboutForms.h"
#include "frame/settings/SettingsForms.h"
#include "frame/users/UserForms.h"
#include "hub/HubBundle.h"

FrameModule::FrameModule(HubBundle &hub)
{
    AboutForms::registerForms(hub.router, hub.pro, hub.mainForm);
    SettingsForms::registerForms(hub.router, hub.view, hub.mainForm);
    UserForms::registerForms(hub.router, hub.env, hub.accounts, hub.pickers, hub.records, hub.rights);
}
