#pragma once

class ProcedureRegistry;

// The account turnover (AV_ReportDoc4Acc2AllYears, AV_ReportDoc4Acc), the
// seen stamps of its rows (ACAv_UserViewRowDoc, AU_UserViewRowDoc) and the
// report template name of every user (AU_PrintReport01_4AllUsers), and the
// invoices with what was paid against each (AV_ReportPayment4WorkStuff)
// and the invoice rows of the ticked kinds (AV_ReportWorkStuff4Grouping).
void registerReportsProcedures(ProcedureRegistry &registry);
