#pragma once

#include "upkeep/UpkeepDoors.h"

struct HubBundle;

// Where the upkeep subsystem's forms are wired: the backup and upgrade
// forms, the fiscal periods, the copies between companies and the
// spreadsheet imports, registered with the router from the hub's bundle
// when the program starts.
class UpkeepModule
{
public:
    UpkeepModule(HubBundle &hub, UpkeepDoors doors);
};
