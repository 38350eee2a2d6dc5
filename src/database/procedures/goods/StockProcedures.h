#pragma once

class ProcedureRegistry;

// The stock and moving-average cost recomputations (AU_UpDateRemainStuff and
// its variants), and the value a goods document's rows moved at.
void registerStockProcedures(ProcedureRegistry &registry);
