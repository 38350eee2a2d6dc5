#pragma once

#include "platform/widgets/GridRowDelegate.h"

// How the stock forms draw a cell that stands out (StockRowRules::marked):
// white text on fuchsia, on the row's facts read from the table.
namespace StockCellLook {

// stock01, stock02: the fields of the unit-1 and unit-2 stock (stock02 may
// name no field of the table).
GridRowDelegate::Rule rule(const QString &stock01, const QString &stock02);

} // namespace StockCellLook
