#pragma once

class ProcedureRegistry;

// The groups of procedures of the voucher tools, each in its own file.
void registerVoucherSearchProcedures(ProcedureRegistry &registry);
void registerVoucherNumberingProcedures(ProcedureRegistry &registry);
void registerVoucherMergeProcedures(ProcedureRegistry &registry);
void registerYearClosingProcedures(ProcedureRegistry &registry);
void registerAccAutoSettingsProcedures(ProcedureRegistry &registry);
