#pragma once

class ProcedureRegistry;

// Reads of floating detail accounts and of the cost-object tree (projects
// and cost centres).
void registerDetailAccountProcedures(ProcedureRegistry &registry);
