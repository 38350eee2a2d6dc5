/*
 * Wraps the router in a callback that holds it by reference, so the router has to outlive each
 * route made from it.
 */
#include "accounts/AccountRouteThrough.h"

#include "hub/router/Router.h"

AccountFormRoute accountRouteThrough(Router &router)
{
    return [&router](int code, const QString &caption, int objectId) {
        if (!router.isAvailable(code))
            return;
        FormRequest request;
        request.ID_Form4Show = code;
        request.FormCaption = caption;
        request.IDObject_4Work = objectId;
        router.show(request);
    };
}
