#pragma once

class ProcedureRegistry;

// The chart's upkeep beside the everyday account changes: the copy of an
// account under other parents (AA_CopyAcc2OtherGroupAcc), the renumbering of
// the whole chart (AU_UpDateNewCodeAcc) and the account settings of the
// cost-object groups (AC_ConfigSetting4_Acc).
void registerAccountMaintenanceProcedures(ProcedureRegistry &registry);
