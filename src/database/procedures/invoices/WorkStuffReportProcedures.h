#pragma once

class ProcedureRegistry;

// The goods rows of invoices, pre-invoices and orders as a report lists them
// (AV_ReportWorkStuff), and the one change the report may make to them: a new
// unit price on chosen rows of open pre-invoices and orders
// (AU_UpdateFeeWorkStuff).
void registerWorkStuffReportProcedures(ProcedureRegistry &registry);
