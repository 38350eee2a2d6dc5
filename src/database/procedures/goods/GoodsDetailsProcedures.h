#pragma once

class ProcedureRegistry;

// The particulars of many goods items at once: the rows of the goods details
// grid and the write of one row.
void registerGoodsDetailsProcedures(ProcedureRegistry &registry);
