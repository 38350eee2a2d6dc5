#pragma once

class ProcedureRegistry;

// Procedures of the cheque area: the cheque rows the entry forms write, the
// cheque line an operation moves, the operation's movement rows, and the
// leaves of the cheque books.
void registerChequesProcedures(ProcedureRegistry &registry);
