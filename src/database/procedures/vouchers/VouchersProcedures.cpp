/*
 * Passes the caller's registry to the registration function of one voucher area after another, so
 * one call covers all five.
 */
#include "database/procedures/vouchers/VouchersProcedures.h"

#include "database/procedures/vouchers/VoucherProcedureAreas.h"

void registerVouchersProcedures(ProcedureRegistry &registry)
{
    registerVoucherSearchProcedures(registry);
    registerVoucherNumberingProcedures(registry);
    registerVoucherMergeProcedures(registry);
    registerYearClosingProcedures(registry);
    registerAccAutoSettingsProcedures(registry);
}
