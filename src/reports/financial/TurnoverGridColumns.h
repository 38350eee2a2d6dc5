#pragma once

#include "platform/widgets/GridColumn.h"

#include <QList>

// The columns of the account and centre turnovers' grids, bound by field name.
namespace TurnoverGridColumns {

// DBGrid_Report: the voucher rows. Without the final number the voucher id
// is the voucher's number ("سند|شماره").
QList<GridColumn> plain(bool finalNumber = true);
// DBGrid_ReportAcc4WithWorkStuff: the voucher rows with goods lines.
QList<GridColumn> withGoods(bool finalNumber = true);
// The centre turnover's grids: the same rows numbered by voucher id,
// without the centre columns.
QList<GridColumn> centrePlain();
QList<GridColumn> centreWithGoods();

} // namespace TurnoverGridColumns
