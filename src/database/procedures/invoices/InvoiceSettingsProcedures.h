#pragma once

class ProcedureRegistry;

// A user's invoice-window settings of one kind: AA_CreateEdit_SettingWorkStuff
// creates or replaces the row of its user and kind (AV_SettingWorkStuff, the
// reader, lives with the print settings).
void registerInvoiceSettingsProcedures(ProcedureRegistry &registry);
