#pragma once

#include "upkeep/PeriodFormLinks.h"
#include "upkeep/RepairFormLinks.h"
#include "upkeep/UpkeepDoors.h"

struct HubBundle;

// The period and repair forms' links on the hub's services: the company
// connection, the state records, the shared procedures' boxes and dates.
namespace UpkeepFormLinks {

PeriodFormLinks periods(HubBundle &hub, const UpkeepDoors &doors);
RepairFormLinks repairs(HubBundle &hub, const UpkeepDoors &doors);

} // namespace UpkeepFormLinks
