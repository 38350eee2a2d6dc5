#pragma once

#include "platform/widgets/GridRowLook.h"

#include <QList>
#include <QString>
#include <QtGlobal>

class MemoryTable;

// The rules of the balance sheet's side grids that need no screen.
namespace BalanceSheetRows {

inline constexpr qint64 kResultRow = -3;

// Every cell of a row by its level: 0 (a group) white on fuchsia, 1 white
// on teal, 2 white on olive; deeper rows keep the grid's colours.
GridRowLook lookOf(qint64 level);

// The end and start balances of the selected rows (0-based positions) that
// are of level 1: a group selected with its accounts is not counted twice.
struct Sums
{
    qint64 now = 0;
    qint64 old = 0;
};
Sums levelOneOf(const MemoryTable &table, const QList<int> &positions);

// What the turnover command opens for a row's account id.
enum class Drill { Nothing, Turnover, ProfitAndLoss };
Drill drillOf(qint64 accountId);

} // namespace BalanceSheetRows
