#pragma once

#include "invoices/counter/CounterFormServices.h"
#include "invoices/counter/ScaleFormServices.h"

class Router;

// Makes the booth and touch-group editors and the shop scale form known to
// the router.
class CounterForms
{
public:
    static void registerForms(Router &router, const CounterFormServices &services, const ScaleFormServices &scale);
};
