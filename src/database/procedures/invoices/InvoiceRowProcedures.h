#pragma once

class ProcedureRegistry;

// The row sets an invoice form edits: its goods rows (AC_ConfigRowWorkStuff),
// the serials under them (AC_ConfigRowSubWorkOnStuff) and its additions and
// deductions (AC_ConfigDetail01WorkStuff), and the cars of a purchase order
// (AV_ConfigDetail02WorkStuff). Invoice 0 answers the columns
// without rows, which is how a new invoice starts. The amounts a row shows
// beside its stored figures (row total, discount and tax amounts, profit)
// come back as 0: the form's row arithmetic works them out as it loads the
// rows, with its own rounding rule.
void registerInvoiceRowProcedures(ProcedureRegistry &registry);
