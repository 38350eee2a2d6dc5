#include "accounts/AccountRouteThrough.h"

#include "hub/router/Router.h"

AccountFormRoute accountRouteThrough(Router &router)
{
    return [&router](int code, const QString &caption, int objectId) {
        if (router.isAvailable(code))
            router.PRO_ShowForm_FromOtherForm(nullptr, code, caption, objectId, QString(), QString(), true, true, 0,
                                              QString(), QString(), QString(), QString(), QString(), QString(),
                                              QString(), QString(), QString(), QString(), QString(), QString(),
                                              QString());
    };
}
