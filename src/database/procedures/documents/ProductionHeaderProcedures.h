#pragma once

class ProcedureRegistry;

// Reads of the production headers, and of a production with its made row.
void registerProductionHeaderProcedures(ProcedureRegistry &registry);
