#pragma once

#include "invoices/counter/CounterFormServices.h"

class Router;

// Makes the car type, car brand and car-for-sale forms known to the router.
class CarForms
{
public:
    static void registerForms(Router &router, const CounterFormServices &services);
};
