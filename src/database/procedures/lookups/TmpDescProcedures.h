#pragma once

class ProcedureRegistry;

// Writing the ready-made descriptions that the description lists of the
// entry forms add, change and remove.
void registerTmpDescProcedures(ProcedureRegistry &registry);
