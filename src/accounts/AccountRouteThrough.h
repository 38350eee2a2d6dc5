#pragma once

#include "accounts/AccountFormRoute.h"

class Router;

// The route of the account forms through the program's router. Codes whose
// forms are not registered open nothing, without a log line.
AccountFormRoute accountRouteThrough(Router &router);
