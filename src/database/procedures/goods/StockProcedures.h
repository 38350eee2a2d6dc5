#pragma once

class ProcedureRegistry;

// The stock and moving-average cost recomputations (AU_UpDateRemainStuff and
// its variants).
void registerStockProcedures(ProcedureRegistry &registry);
