#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The grid columns of the store summaries, bound by field name in the order
// each report numbers them. Value columns show whole rials ("###,");
// quantity columns have no format.
namespace StoreSummaryColumns {

// A read-only column; amount: its cells and its sum in "###,".
GridColumn of(const QString &field, const QString &title, int width, GridColumn::Footer footer,
              bool amount = false);

// Goods movement: opening, in, out and closing, with the closing average.
QList<GridColumn> movement();
// Movement by operation, the 41 columns: the seven incoming and seven
// outgoing kinds; netted, the incoming side reads "خالص وارده" with the
// purchase returns in columns 8 and 9, the outgoing side "خالص صادره" with
// the sales returns in 24 and 25. Every figure from column 4 on has its sum.
QList<GridColumn> byOperation(bool netted);

} // namespace StoreSummaryColumns
