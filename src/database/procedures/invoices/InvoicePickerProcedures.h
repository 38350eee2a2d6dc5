#pragma once

class ProcedureRegistry;

// The headers of invoices and store documents the invoice picker lists
// (AV_ReportOnlyMainWorkStuff): one line per header of the fiscal period with
// its kind, numbers, date, counterparty and payable amount.
void registerInvoicePickerProcedures(ProcedureRegistry &registry);
