#pragma once

class ProcedureRegistry;

// The seasonal transactions statement for the tax office (AV_TaxSeason169):
// for one invoice kind in a date range, one row per counterparty with its
// national id, economic code, city, address, post code and telephone, and
// the totals of its invoices (gross, discount, tax and duties, additions,
// deductions, payable). Narrowed to the invoices holding one goods, to the
// counterparties in the branch of one account and to one seller when those
// are given. @Ts4SumWorkStuff2Acc_In (1 when the trial balance opens it for
// a group account) changes nothing: the rows are the counterparties either
// way.
void registerTaxSeasonProcedures(ProcedureRegistry &registry);
