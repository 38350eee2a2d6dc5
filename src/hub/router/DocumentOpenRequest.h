#pragma once

#include "hub/router/NamedValues.h"

// What the router hands a document opener of the hub (paid and received
// cheques, cash and bank, store transfers and adjustments): the kind, the
// document to open (0 new), the edit switch (2 new, 1 edit), the menu code
// and, for cash and bank, the request's first named value.
struct DocumentOpenRequest
{
    int kind = 0;
    int objectId = 0;
    int editSwitch = 2;
    int menuCode = 0;
    NamedValues pairs;
};
