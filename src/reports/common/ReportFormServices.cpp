/*
 * Fills the services with pointers into the hub's bundle, so the bundle must outlive every copy of
 * them.
 */
#include "reports/common/ReportFormServices.h"

#include "hub/HubBundle.h"
#include "hub/router/Router.h"

ReportFormServices ReportFormServices::fromHub(HubBundle &hub)
{
    ReportFormServices s;
    s.env = &hub.env;
    s.rights = &hub.rights;
    s.accounts = &hub.accounts;
    Router *router = &hub.router;
    s.route = [router](const FormRequest &request) { router->show(request); };
    return s;
}
