/*
 * Registers six transfer forms with the router, each under its class name and with a factory that
 * builds the form when it is called. Before that it fills in a missing route callback, so that
 * lists and entry forms can open other forms through the same router. The factories capture this
 * object, so it must live as long as the router may call them.
 */
#include "goods/transfers/TransferForms.h"

#include "goods/transfers/TForm_BasicStuffBetweenStore.h"
#include "goods/transfers/TForm_BasicStuffBetweenStoreNew.h"
#include "goods/transfers/TForm_EdStoreNew_InpOutStuff.h"
#include "goods/transfers/TForm_EdStore_InpOutStuff.h"
#include "goods/transfers/TForm_StuffBetweenStore.h"
#include "goods/transfers/TForm_StuffBetweenStoreNew.h"
#include "hub/router/Router.h"

void TransferForms::registerForms(Router &router)
{
    // A route given by the caller is kept. The default holds the router by reference, so the
    // router must outlive the forms that received a copy of these services.
    if (!m_services.route)
        m_services.route = [&router](int code, const QString &caption, quint32 objectId) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = int(objectId);
            router.show(request);
        };
    router.registerForm(QStringLiteral("TForm_EdStore_InpOutStuff"),
                        [this] { return new TForm_EdStore_InpOutStuff(m_services); });
    router.registerForm(QStringLiteral("TForm_EdStoreNew_InpOutStuff"),
                        [this] { return new TForm_EdStoreNew_InpOutStuff(m_services); });
    // Runs after the list services have their route, so the entry forms inherit whichever one the
    // lists ended up with.
    if (!m_entry.route)
        m_entry.route = m_services.route;
    // The router keeps a hidden shared transfer form of the company's mode
    // before its opener makes the numbered windows.
    router.registerForm(QStringLiteral("TForm_StuffBetweenStore"),
                        [this] { return new TForm_StuffBetweenStore(m_entry); });
    router.registerForm(QStringLiteral("TForm_StuffBetweenStoreNew"),
                        [this] { return new TForm_StuffBetweenStoreNew(m_entry); });
    router.registerForm(QStringLiteral("TForm_BasicStuffBetweenStore"),
                        [this] { return new TForm_BasicStuffBetweenStore(m_entry); });
    router.registerForm(QStringLiteral("TForm_BasicStuffBetweenStoreNew"),
                        [this] { return new TForm_BasicStuffBetweenStoreNew(m_entry); });
}
