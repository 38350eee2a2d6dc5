#pragma once

class ProcedureRegistry;

// The tax system's procedures. AV_ReportTaxRowWorkStuff answers the goods
// rows of one invoice as the tax invoice takes them: description, the
// goods' and unit's tax-system codes, quantity, price and the row's
// amounts by the invoice arithmetic. AU_TaxMovadin2MainWorkStuff stores a
// send's tax id and reference number, or an inquiry's result texts, on the
// invoice header and sets its tax status: 3 sent and awaiting a verdict,
// 1 accepted, 2 refused, 0 not sent; a cancelled (666) or corrected (6661)
// invoice keeps its status.
void registerTaxProcedures(ProcedureRegistry &registry);
