#pragma once

class ProcedureRegistry;

// The bulk edit of goods: the editable rows of a store or a top group, and
// the writer its save applies row by row.
void registerGoodsBulkEditProcedures(ProcedureRegistry &registry);
