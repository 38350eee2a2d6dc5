#pragma once

class ProcedureRegistry;

// The lists the print forms choose from and the texts they keep: the voucher
// rows of a range with their print log (AV_ViewMainRowDoc_All), the vouchers
// with a final number (AV_ViewMainRowDoc_Decisive), the invoices of a kind to
// print (AV_ReportMainWorkStuff4Print), the closing texts of the sale prints
// (AV_PrintDesc, AA_CreateEdit_PrintDesc) and the goods of a label print
// (AV_BarCodeDetailsStuff).
void registerPrintListProcedures(ProcedureRegistry &registry);
