#pragma once

class ProcedureRegistry;

// What the backup form reads before a restore: AV_DetailsBackFile (the
// engine's check of a backup file) and AV_DetailsPathDBVarda (where the
// company's data lives), and AU_TableK_AutoBackUpAfterUpDate, the users'
// automatic-backup folder after an upgrade.
void registerUpkeepProcedures(ProcedureRegistry &registry);
