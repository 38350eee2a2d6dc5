#pragma once

class ProcedureRegistry;

// The opening figures of the goods for a fiscal year: the rows the opening
// stock form edits and the write of one row's figures.
void registerOpeningStockProcedures(ProcedureRegistry &registry);
