#pragma once

class ProcedureRegistry;

// The salary items of a year and each employee's copy of them.
void registerSalaryItemProcedures(ProcedureRegistry &registry);
