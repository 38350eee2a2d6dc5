#include "DatabaseProcedures.h"

#include "platform/data/ProcedureRegistry.h"

void registerDatabaseProcedures(ProcedureRegistry &registry)
{
    // One line per area, in the order the areas were built.
    Q_UNUSED(registry);
}
