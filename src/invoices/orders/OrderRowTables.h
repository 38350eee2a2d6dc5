#pragma once

#include "invoices/orders/OrderAmounts.h"

#include <optional>

class MemoryTable;

// The order's amounts over the memory tables its form edits: every goods
// row and every addition and deduction line is read into OrderAmounts,
// computed, and its computed fields written back; lines that name no
// account or description, or add and deduct nothing, leave the table.
class OrderRowTables
{
public:
    // Empty when an amount leaves the 64-bit range (the tables keep the
    // figures they had).
    static std::optional<OrderAmounts::Totals> recompute(MemoryTable &rows, MemoryTable &additions);

    // The current addition line alone, as it is typed (nothing leaves).
    static void computeLine(MemoryTable &additions, qint64 feeGrid);

private:
    static QList<OrderAmounts::Row> readRows(MemoryTable &rows);
    static void writeRows(MemoryTable &rows, const QList<OrderAmounts::Row> &computed);
    static void writeAdditions(MemoryTable &additions, qint64 feeGrid);
};
