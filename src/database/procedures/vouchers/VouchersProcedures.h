#pragma once

class ProcedureRegistry;

// The procedures of the voucher tools: row search and browsing, the
// unbalanced list, final numbering, merging, year closing and the
// automatic-voucher account settings.
void registerVouchersProcedures(ProcedureRegistry &registry);
