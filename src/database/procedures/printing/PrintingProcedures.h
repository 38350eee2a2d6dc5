#pragma once

class ProcedureRegistry;

// The print settings rows and the voucher prints: AV_SettingWorkDoc,
// AV_SettingWorkStuff, AV_ViewRowMainDoc4Print, AV_PrintMultiMainDoc,
// AV_PrintMultiRowDoc, the voucher print log AU_UpDatePrint4MainDoc, and the
// count and sum lines of the cheque, cash and bank sheets (AV_CountSumChekLv01
// for a document, AV_CountSumChekLv02 for a cheque operation).
void registerPrintingProcedures(ProcedureRegistry &registry);
