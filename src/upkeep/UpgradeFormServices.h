#pragma once

#include "upkeep/TForm_ProgUpDate.h"

struct HubBundle;

// The upgrade form's services on the hub: the company's schema scripts
// through the company connection, the delivered object scripts unscrambled
// with the installation's key, the release stamps, the backup before the
// upgrade and the users' backup folder after it.
namespace UpgradeFormServices {

TForm_ProgUpDate::Services of(HubBundle &hub);
DatabaseUpgradeRun::Services upgrade(HubBundle &hub);

} // namespace UpgradeFormServices
