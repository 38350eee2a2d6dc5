#pragma once

class ProcedureRegistry;

// The writer of one row of the units list, as the units form saves it.
void registerStuffUnitProcedures(ProcedureRegistry &registry);
