#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns of the account turnover's grids, bound by field name.
namespace TurnoverGridColumns {

// DBGrid_Report: the voucher rows.
QList<GridColumn> plain();
// DBGrid_ReportAcc4WithWorkStuff: the voucher rows with goods lines.
QList<GridColumn> withGoods();

} // namespace TurnoverGridColumns
