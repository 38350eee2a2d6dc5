#pragma once

class ProcedureRegistry;

// The floating detail group: the list of its ledger accounts
// (ACAv_FloatingAccGroup) and the adding and removing of one
// (AU_FloatingAccGroup).
void registerFloatingGroupProcedures(ProcedureRegistry &registry);
