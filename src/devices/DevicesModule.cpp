#include "devices/DevicesModule.h"

#include "devices/terminals/PcPos2AccServices.h"
#include "devices/terminals/TForm_PcPos2Acc.h"
#include "hub/HubBundle.h"
#include "hub/accounts/AccountHub.h"
#include "hub/accounts/AccountServices.h"
#include "hub/router/FormRequest.h"
#include "hub/router/Router.h"

DevicesModule::DevicesModule(HubBundle &hub)
{
    hub.router.registerForm(TForm_PcPos2Acc::className(),
                            [this, &hub] { return new TForm_PcPos2Acc(hub.env, settingsServices(hub)); });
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
