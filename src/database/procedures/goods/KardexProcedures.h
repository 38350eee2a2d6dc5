#pragma once

class ProcedureRegistry;

// The goods kardex (AV_KardexStuff) and the store kardex (AV_KardexStore):
// the stock movements the recomputation walked, with their documents.
void registerKardexProcedures(ProcedureRegistry &registry);
