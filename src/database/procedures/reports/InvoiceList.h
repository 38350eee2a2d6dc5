#pragma once

class ProcedureRegistry;

// The invoice list: one row per invoice header of the listed kinds in a
// date range, for all counterparties and marketers or the listed ones
// (AV_ReportMainWorkStuff by account, AV_ReportMainWorkStuffNew by detail
// account). A period value above 10000 is the tax list's: the period is the
// value less 10000, and the rows are the same, with the tax columns the
// tax actions read.
void registerInvoiceListProcedures(ProcedureRegistry &registry);
