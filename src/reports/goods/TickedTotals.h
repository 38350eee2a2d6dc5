#pragma once

#include <QString>
#include <QStringList>

class DBGridEh;
class MemoryTable;

// Footer row 2 of a report grid from its ticked rows: their count under one
// column and the 64-bit sums of the summed columns with thousands
// separators; empty when no row is ticked. A sum past 64 bits raises
// AmountOutOfRange.
namespace TickedTotals {

void fill(DBGridEh *grid, const MemoryTable &table, const QString &countField, const QStringList &summedFields);

} // namespace TickedTotals
