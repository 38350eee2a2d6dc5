#pragma once

class ProcedureRegistry;

// Employees: the personnel data attached to a person's account, with the
// salary items, work times, devices and work groups of the personnel forms.
void registerPersonnelProcedures(ProcedureRegistry &registry);
