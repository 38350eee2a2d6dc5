#pragma once

class ProcedureRegistry;

// The writes of an invoice's edited rows, one call a changed row, in the
// save's transaction: its goods rows (AC_ConfigRowWorkStuff_Insert, _Update
// and _Delete over RowWorkOnStuff) and its additions and deductions
// (AC_ConfigDetail01WorkStuff_Insert, _Update and _Delete), and the cars of a
// purchase order (AV_ConfigDetail02WorkStuff_Insert, _Update and _Delete). Every stored
// column is a parameter of its own name; an update or delete names the row
// by @ID; AC_ConfigRowWorkStuff_InsertRows adds many goods rows in one bulk
// write, given as a data set (@Rows) with a field per column. An update of a
// row that is gone fails, so a row another
// workstation removed is never written back silently.
void registerInvoiceRowWriteProcedures(ProcedureRegistry &registry);
