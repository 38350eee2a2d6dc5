#pragma once

class ProcedureRegistry;

// The goods editor of the one-store tree: the largest group code of a
// store, and the particulars writer that also keeps an item's opening
// stock and price for the fiscal period.
void registerOneStoreGoodsProcedures(ProcedureRegistry &registry);
