#include "devices/DevicesModule.h"

#include "devices/terminals/PcPos2AccServices.h"
#include "devices/terminals/TForm_PcPos2Acc.h"
#include "hub/HubBundle.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountServices.h"
#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"
#include "shared/InstallationSettings.h"
#include "shared/TForm_Pro.h"

#include <QCoreApplication>

namespace {

// An unreadable installation file keeps the delivered values.
InstallationSettings installation()
{
    try {
        return InstallationSettings::loadFor(QCoreApplication::applicationDirPath());
    } catch (const std::exception &) {
        return {};
    }
}

} // namespace

DevicesModule::DevicesModule(HubBundle &hub) : m_terminals(providerSetup(hub))
{
    hub.router.registerForm(TForm_PcPos2Acc::className(),
                            [this, &hub] { return new TForm_PcPos2Acc(hub.env, settingsServices(hub)); });
}

CardTerminalProviders::Setup DevicesModule::providerSetup(HubBundle &hub)
{
    const InstallationSettings settings = installation();
    CardTerminalProviders::Setup setup;
    setup.pardakhtNovin.connectTimeOutMs = settings.PardakhtNovinConnectTimeOut;
    setup.pardakhtNovin.readTimeOutMs = settings.PardakhtNovinReadTimeOut;
    setup.pardakhtNovin.billId = settings.PardakhtNovinBillId;
    setup.pardakhtNovin.paymentId = settings.PardakhtNovinPaymentId;
    TForm_Pro &pro = hub.pro;
    setup.log = [&pro](const std::exception *error, const QString &english) {
        pro.PRO_ErrorShowInTryExept(error, false, english, QStringLiteral("CardTerminalProviders"));
    };
    setup.errorBox = [&pro](const std::exception *error, const QString &english) {
        pro.PRO_ErrorShowInTryExept(error, true, english, QStringLiteral("TPosTolmo"));
    };
    return setup;
}

// A provider without a test of its own here gets "not installed" in the
// form's memo.
PcPos2AccServices DevicesModule::settingsServices(HubBundle &hub)
{
    PcPos2AccServices s;
    AccountHub &accounts = hub.accounts;
    s.editAccount = [&accounts](bool create, qint64 accountId) {
        accounts.services().PRO_CreateEditAcc_From_WorkAcc(create, quint32(accountId));
    };
    Router &router = hub.router;
    s.openForm = [&router](int code, qint64 objectId, const QString &caption) {
        if (!router.isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = int(objectId);
        router.show(request);
    };
    s.tests = m_terminals.tests();
    return s;
}
