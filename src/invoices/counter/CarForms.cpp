/*
 * Registers the three car forms under their class names; each factory keeps its own copy of
 * services, so only the objects its pointers name must outlive the router's use of it.
 */
#include "invoices/counter/CarForms.h"

#include "hub/router/Router.h"
#include "invoices/counter/TForm_Car4Sale.h"
#include "invoices/counter/TForm_CarBrand.h"
#include "invoices/counter/TForm_CarType.h"

using namespace Qt::Literals::StringLiterals;

void CarForms::registerForms(Router &router, const CounterFormServices &services)
{
    router.registerForm(u"TForm_CarType"_s, [services] { return new TForm_CarType(services); });
    router.registerForm(u"TForm_CarBrand"_s, [services] { return new TForm_CarBrand(services); });
    router.registerForm(u"TForm_Car4Sale"_s, [services] { return new TForm_Car4Sale(services); });
}
