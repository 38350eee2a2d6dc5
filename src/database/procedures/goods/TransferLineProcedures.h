#pragma once

class ProcedureRegistry;

// The lines of transfers between stores, one row per line pairing its
// source row with its destination row (SellerCent 99):
// AV_Report_Store_InpOutStuff (goods per store) and
// AV_Report_StoreNew_InpOutStuff (one goods item, a store on every row).
void registerTransferLineProcedures(ProcedureRegistry &registry);
