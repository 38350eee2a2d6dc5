#pragma once

class ProcedureRegistry;

// The settlement of sale pre-invoices at the counter: the pre-invoices one
// payment settled (AC_ConfigPayment4Sale) and the pre-invoices still open
// for settling (AV_WorkStuffInPayment).
void registerPreInvoicePaymentProcedures(ProcedureRegistry &registry);
