#pragma once

class ProcedureRegistry;

// Employees: the personnel data attached to a person's account.
void registerPersonnelProcedures(ProcedureRegistry &registry);
