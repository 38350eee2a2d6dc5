#pragma once

class ProcedureRegistry;

// The automatic voucher of an invoice of the detail-account mode
// (AA_CreateDocFromWorkStuff): the stored invoice's figures worked out as
// the invoice form works them, posted with the same rows as the plain form
// posts, the parties on their floating detail accounts.
void registerInvoiceVoucherProcedures(ProcedureRegistry &registry);
