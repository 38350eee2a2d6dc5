#pragma once

class ProcedureRegistry;

// The cost of produced goods sold: per made good of a date range and a
// store, its opening and closing stock, what was made, its share of the
// store's labour and overhead, and the cost of what was sold.
void registerMadeGoodsCostProcedures(ProcedureRegistry &registry);
