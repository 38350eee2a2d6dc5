#pragma once

class ProcedureRegistry;

// The print settings rows and the voucher prints: AV_SettingWorkDoc,
// AV_SettingWorkStuff, AV_ViewRowMainDoc4Print, AV_PrintMultiMainDoc,
// AV_PrintMultiRowDoc and the voucher print log AU_UpDatePrint4MainDoc.
void registerPrintingProcedures(ProcedureRegistry &registry);
