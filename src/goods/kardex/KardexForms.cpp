#include "goods/kardex/KardexForms.h"

#include "goods/kardex/TForm_BasicKardexStuff.h"
#include "hub/router/Router.h"

void KardexForms::registerForms(Router &router)
{
    // Links the program cannot give the kardex yet stay empty hooks: the
    // goods-document prints are not built.
    router.registerForm(QStringLiteral("TForm_BasicKardexStuff"),
                        [this] { return new TForm_BasicKardexStuff(m_services); });
    if (!m_services.route)
        m_services.route = [&router](int code, const QString &caption, int objectId, const QString &from,
                                     const QString &to) {
            router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, objectId, from, to, true, true, 0, QString(),
                                              QString(), QString(), QString(), QString(), QString(), QString(),
                                              QString(), QString(), QString(), QString(), QString(), QString());
        };
}
