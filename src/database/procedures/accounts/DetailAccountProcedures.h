#pragma once

class ProcedureRegistry;

// Floating detail accounts and the cost-object tree (projects and cost
// centres): their lists, their writers, the lookups their editors make
// (next code, names and codes already used) and the company-wide settings
// of the two cost-object groups.
void registerDetailAccountProcedures(ProcedureRegistry &registry);
