#pragma once

class ProcedureRegistry;

// The data of the invoice and store-document print and of the counter slips:
// the document with its goods rows and their amounts (AV_PrintOneWorkStuff,
// and for the booth slips AV_PrintOneWorkStuff4Booth), its sums
// (AG_GetSubDetail_41WorkStuff), its additions and deductions lines
// (AV_ReportDetail01WorkStuff), the means that settled it
// (AV_DetailsPayment4_WorkStuff), the invoices a settlement of pre-invoices
// paid (AV_Payment4Sale), and the print log AU_UpDatePrint4WorkStuff.
void registerWorkStuffPrintProcedures(ProcedureRegistry &registry);
