#pragma once

class ProcedureRegistry;

// The writers and look-ups of the goods editor: an item's particulars and
// sale prices, the largest code in use at a place of the tree, whether a
// code is taken, and the nodes that carry a name.
void registerGoodsEditorProcedures(ProcedureRegistry &registry);
