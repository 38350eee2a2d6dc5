#pragma once

class ProcedureRegistry;

// AV_StuffFee4Acc: the prices at which one goods item went to one
// counterparty, latest first (DocDate, ValueUnit01, Fee, Row_Discount02,
// Row_Tax02), within a date range, a fiscal period and the invoice kinds
// of @IDInput_Str (one kind or a comma list; empty: every kind). The
// counterparty is an invoice's floating detail account when it has one,
// else its account, so the same procedure serves both company modes. The
// marketer is accepted and does not narrow the rows: a counterparty's last
// prices are the same whoever sold.
void registerLastPriceProcedures(ProcedureRegistry &registry);
