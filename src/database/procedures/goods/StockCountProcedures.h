#pragma once

class ProcedureRegistry;

// The rows of a stock count (AC_ConfigRowWorkStuff_4MinusPluss): for a new
// count every goods item of a store or goods group with its recorded stock
// at a date in both units and its average cost there as the price; for a
// stored count its own rows with the stock recorded before it.
void registerStockCountProcedures(ProcedureRegistry &registry);
