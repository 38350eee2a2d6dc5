#pragma once

class ProcedureRegistry;

// The groups of procedures of the cheque area, each in its own file.
void registerChequeOperationProcedures(ProcedureRegistry &registry);
void registerChequeRowProcedures(ProcedureRegistry &registry);
void registerCheckBookProcedures(ProcedureRegistry &registry);
void registerOpeningChequeProcedures(ProcedureRegistry &registry);
