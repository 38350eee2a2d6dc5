/*
 * Connects the kardex form to the router and, when no route hook was supplied, lets the kardex
 * open further reports through that same router.
 */
#include "goods/kardex/KardexForms.h"

#include "goods/kardex/TForm_BasicKardexStuff.h"
#include "hub/router/Router.h"

void KardexForms::registerForms(Router &router)
{
    // The factory reads m_services when it makes a form, so the hook set below still reaches it;
    // this object must outlive the factory.
    router.registerForm(QStringLiteral("TForm_BasicKardexStuff"),
                        [this] { return new TForm_BasicKardexStuff(m_services); });
    // Without a router hook of the program's own, the kardex opens other
    // reports through this router.
    if (!m_services.route)
        m_services.route = [&router](int code, const QString &caption, int objectId, const QString &from,
                                     const QString &to) {
            FormRequest request;
            request.ID_Form4Show = code;
            request.FormCaption = caption;
            request.IDObject_4Work = objectId;
            request.StartDate_4Work = from;
            request.EndDate_4Work = to;
            router.show(request);
        };
}
