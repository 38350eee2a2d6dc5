#pragma once

#include "upkeep/TForm_Work.h"

struct HubBundle;

// The backup form's hooks on the hub's services: the file dialogs, the
// rights of the current user, PRO_BackUpDB on the company connection and
// the restore through the engine.
namespace BackupFormServices {

TForm_Work::Services of(HubBundle &hub);
CompanyRestoreRun::Steps restoreSteps(HubBundle &hub);

} // namespace BackupFormServices
