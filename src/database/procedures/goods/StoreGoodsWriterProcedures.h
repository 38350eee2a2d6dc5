#pragma once

class ProcedureRegistry;

// The writers of stores, goods items, their posting accounts and units of
// measure, and the test whether a goods item has been used.
void registerStoreGoodsWriterProcedures(ProcedureRegistry &registry);
