#pragma once

class ProcedureRegistry;

// Copying between company databases: the procedures run in the target
// through the auxiliary connection, each copy reading the source beside it
// and writing the target in the call's one transaction, so that a copy
// lands whole or leaves the target as it was.
void registerCompanyCopyProcedures(ProcedureRegistry &registry);
