#pragma once

#include "platform/widgets/GridRowLook.h"

#include <QString>

// The look of a line of the final profit and loss by its style code
// (RowColorID): 1 a heading, 14 point black on sky blue; 2 and 4 12 point
// black; 3 11 point black; 5 12 point blue; 6 13 point red; any other code
// the grid's own look. The cells are set in the statement's family.
namespace ProfitLossRowStyle {

inline QString family() { return QStringLiteral("B Yekan"); }
GridRowLook of(qint64 rowColorId);
// A line of the profit and loss by operation by its kind (WorkDo): 8 white
// on olive, 9 white on teal, any other the grid's own look.
GridRowLook ofOperation(qint64 workDo);

} // namespace ProfitLossRowStyle
