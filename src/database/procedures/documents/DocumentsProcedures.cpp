/*
 * Runs the registration function of each document and production group on the one registry it is
 * given. A new group needs both its declaration and a line in this list; without the line its code
 * still builds, but its procedures do not get into the registry through this call.
 */
#include "database/procedures/documents/DocumentsProcedures.h"

#include "database/procedures/documents/CarSaleProcedures.h"
#include "database/procedures/documents/DocumentProcedureAreas.h"
#include "database/procedures/documents/ProductionHeaderProcedures.h"
#include "database/procedures/production/BillOfMaterialProcedures.h"
#include "database/procedures/production/MadeGoodsCostProcedures.h"
#include "database/procedures/production/ProductionRowProcedures.h"

void registerDocumentsProcedures(ProcedureRegistry &registry)
{
    registerVoucherHeaderProcedures(registry);
    registerVoucherRowProcedures(registry);
    registerChequeHeaderProcedures(registry);
    registerWorkStuffHeaderProcedures(registry);
    registerVoucherBuilderProcedures(registry);
    registerPhoneBookProcedures(registry);
    registerPhoneNumBlockProcedures(registry);
    registerPhoneRingsProcedures(registry);
    registerChequeListProcedures(registry);
    registerAccAutoProcedures(registry);
    // This group and the next four, down to the car sales, are declared in headers of their own;
    // the others come from DocumentProcedureAreas.h.
    registerProductionHeaderProcedures(registry);
    registerBillOfMaterialProcedures(registry);
    registerProductionRowProcedures(registry);
    registerMadeGoodsCostProcedures(registry);
    registerCarSaleProcedures(registry);
    registerDocumentLookupProcedures(registry);
    registerDocumentServiceProcedures(registry);
    registerSingleValueProcedures(registry);
    registerProductionWriterProcedures(registry);
    registerSettlementProcedures(registry);
    registerChequeStatusProcedures(registry);
    registerChequeDateStepProcedures(registry);
    registerDocumentVersionProcedures(registry);
}
