#include "database/procedures/documents/DocumentsProcedures.h"

#include "database/procedures/documents/DocumentProcedureAreas.h"

void registerDocumentsProcedures(ProcedureRegistry &registry)
{
    registerVoucherHeaderProcedures(registry);
    registerChequeHeaderProcedures(registry);
    registerWorkStuffHeaderProcedures(registry);
    registerVoucherBuilderProcedures(registry);
    registerPhoneBookProcedures(registry);
    registerAccAutoProcedures(registry);
}
