#pragma once

class ProcedureRegistry;

// What a new fiscal period takes over from the period it follows:
// AA_Create_DocOpened4AccPerpetual (the opening voucher with the balances at
// the end of the old period) and AU_FirstRemainStuff_FromOldYears (the
// opening stock of every goods item at its closing quantity and average
// cost).
void registerPeriodCarryProcedures(ProcedureRegistry &registry);
