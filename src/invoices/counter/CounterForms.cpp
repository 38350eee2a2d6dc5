/*
 * Registers the booth, touch-group and scale forms with the router under their class names, each
 * with a factory that creates a new form on request.
 */
#include "invoices/counter/CounterForms.h"

#include "hub/router/Router.h"
#include "invoices/counter/TForm_Booth2StuffGroup.h"
#include "invoices/counter/TForm_MainBooth.h"
#include "invoices/counter/TForm_MainGroupStuffTouch.h"
#include "invoices/counter/TForm_MainGroupTouch2StuffGroup.h"
#include "invoices/counter/TForm_Rilo_Ins2Tozin.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The services type is deduced, so the scale form gets its own kind of services through the same
// helper. The lambda copies them, since the caller's reference may be gone when the form is
// created.
template <typename Form, typename Services>
void add(Router &router, const QString &name, const Services &services)
{
    router.registerForm(name, [services] { return new Form(services); });
}

} // namespace

void CounterForms::registerForms(Router &router, const CounterFormServices &services, const ScaleFormServices &scale)
{
    add<TForm_MainBooth>(router, u"TForm_MainBooth"_s, services);
    add<TForm_Booth2StuffGroup>(router, u"TForm_Booth2StuffGroup"_s, services);
    add<TForm_MainGroupStuffTouch>(router, u"TForm_MainGroupStuffTouch"_s, services);
    add<TForm_MainGroupTouch2StuffGroup>(router, u"TForm_MainGroupTouch2StuffGroup"_s, services);
    add<TForm_Rilo_Ins2Tozin>(router, u"TForm_Rilo_Ins2Tozin"_s, scale);
}
