#pragma once

class ProcedureRegistry;

// Procedures of an invoice's settlement: its documents' lines read back for
// an edited invoice, the voucher rows it wrote into the invoice's voucher,
// and the rows of its installment plan.
void registerInvoiceSettlementProcedures(ProcedureRegistry &registry);
