#pragma once

#include <QtGlobal>

// Numbers shared by the goods writer, the hub's child test and the goods
// trees.
namespace GoodsTreeCodes {

// A store stands in the goods tree as node 2,000,000,000 + its key; goods
// ids lie below.
constexpr qint64 kStoreBase = 2000000000;

// The deepest level a goods node may sit at: a node of this level takes no
// child. Deeper codes of the one-store tree would leave the code column.
constexpr int kDeepestLevel = 5;

// Operations of AA_CreateEdit_Stuff and AA_CreateEdit_StuffNew (@Work_ID).
constexpr int kCreateNode = 10051;
constexpr int kEditOrMove = 20052;
constexpr int kActivity = 50055;

// The one-store tree's particulars with their opening values
// (AA_CreateEdit_DetailStuff @IDWork_In), and its cost method: always the
// weighted average.
constexpr int kOneStoreDetailsWork = 159753;
constexpr int kOneStoreCostMethod = 11;

} // namespace GoodsTreeCodes
