#pragma once

class DataSet;
class ProcedureContext;
class ProcedureRegistry;

// The writers and look-ups of the goods editor: an item's particulars and
// sale prices, the largest code in use at a place of the tree, whether a
// code is taken, and the nodes that carry a name.
void registerGoodsEditorProcedures(ProcedureRegistry &registry);

// The particulars of goods item @IDStuff_In, made on its first save and
// replaced on the next ones; an empty creation date keeps the stored one.
// Reads the parameters of AA_CreateEditNew_DetailStuff, which every
// particulars writer declares. Answers the item's id.
DataSet writeGoodsParticulars(ProcedureContext &c);
