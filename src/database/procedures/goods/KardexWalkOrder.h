#pragma once

// The walking order of the kardex rows of one goods item (table StuffKardex
// named k): date, header id, source, row id, then the row's number among
// the rows of that walk key (two components of one goods item under one
// made row share the key). The walk index holds the rows in this order.
namespace KardexWalkOrder {

inline constexpr const char *kForward = "k.DocDate, k.IdMain, k.SourceKind, k.WorkRowid, k.SameKeyNo";
// Latest first: the row a goods item stands at after its walk up to a point.
inline constexpr const char *kLatestFirst =
    "k.DocDate DESC, k.IdMain DESC, k.SourceKind DESC, k.WorkRowid DESC, k.SameKeyNo DESC";

} // namespace KardexWalkOrder
