#pragma once

class ProcedureRegistry;

// The lists of cost accounts (CostAccGroup): a store's list of the accounts
// that count in its profit and loss.
void registerCostAccGroupProcedures(ProcedureRegistry &registry);
