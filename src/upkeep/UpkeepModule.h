#pragma once

#include "upkeep/UpkeepDoors.h"

struct HubBundle;

// Where the upkeep subsystem's forms are wired: the backup form and the upgrade form, registered
// with the router from the hub's bundle when the program starts.
class UpkeepModule
{
public:
    UpkeepModule(HubBundle &hub, UpkeepDoors doors);
};
