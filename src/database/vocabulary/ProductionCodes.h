#pragma once

#include <QtGlobal>

// The fixed codes of bills of material and production rows.
namespace ProductionCodes {

// A bill or production row without a catalogue goods item: a typed name and
// a typed price. It never enters stock.
inline constexpr qint64 kFreeTextStuff = 1000000000;

// A made goods item produced without a bill of material names this bill.
inline constexpr qint64 kNoBill = 2000000000;

inline constexpr int kBillOfMaterial = 67001;   // ID_Input of a bill of material
inline constexpr int kPartsAnalysis = 67021;    // ID_Input of a parts analysis

// A bill header that is live (the lookups read only such rows).
inline constexpr int kLiveStatus = 11;

} // namespace ProductionCodes
