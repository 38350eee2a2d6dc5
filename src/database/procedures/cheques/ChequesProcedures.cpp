/*
 * Gathers the registration of the cheque area in one call, handing the same registry to four
 * narrower registration functions.
 */
#include "database/procedures/cheques/ChequesProcedures.h"

#include "database/procedures/cheques/ChequeProcedureAreas.h"

void registerChequesProcedures(ProcedureRegistry &registry)
{
    registerChequeOperationProcedures(registry);
    registerChequeRowProcedures(registry);
    registerCheckBookProcedures(registry);
    registerOpeningChequeProcedures(registry);
}
