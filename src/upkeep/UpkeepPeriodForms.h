#pragma once

#include "upkeep/UpkeepDoors.h"

struct HubBundle;

// Registers the fiscal-period forms (switching, creating or editing,
// enabling) and the repair forms (index rebuild, re-posting, deleting
// documents) with the router.
namespace UpkeepPeriodForms {

void registerWith(HubBundle &hub, const UpkeepDoors &doors);

} // namespace UpkeepPeriodForms
