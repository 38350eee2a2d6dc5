#pragma once

class ProcedureRegistry;

// The item names of the milk laboratory: the editable list and the writer
// its save applies row by row.
void registerLabItemProcedures(ProcedureRegistry &registry);
