#pragma once

class ProcedureRegistry;

// Stores, the goods tree with its particulars, units of measure, the goods
// settings per user, booth labels and the lines of the shop scales' labels.
void registerGoodsProcedures(ProcedureRegistry &registry);
