#pragma once

#include "upkeep/TForm_ProgUpDate.h"
#include "upkeep/UpkeepDoors.h"

struct HubBundle;

// The upgrade form's services on the hub: the company's schema scripts
// through the company connection, the delivered object scripts unscrambled
// with the installation's key, the release stamps, the backup before the
// upgrade and the users' backup folder after it; the online update through
// the program's internet doors, the central server and the installation's
// public key.
namespace UpgradeFormServices {

TForm_ProgUpDate::Services of(HubBundle &hub, const UpkeepDoors &doors);
OnlineUpdateRun::Doors online(HubBundle &hub, const UpkeepDoors &doors);
DatabaseUpgradeRun::Services upgrade(HubBundle &hub);

} // namespace UpgradeFormServices
