#pragma once

class ProcedureRegistry;

// Procedures of the cheque area: the cheque rows the entry forms write, the
// cheque line an operation moves, and the operation's movement rows.
void registerChequesProcedures(ProcedureRegistry &registry);
