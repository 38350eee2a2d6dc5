#pragma once

#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// The writers the final save stores an invoice's changed rows with, one
// procedure call a row in the save's transaction: the goods rows of the
// row grid, the additions and deductions lines and a purchase order's cars. A row read from the
// database is updated (or removed) by its id; a new row is added.
class InvoiceRowWriters
{
public:
    static MemoryTable::Writer goodsRows(DocumentEngineContext &ctx);
    static MemoryTable::Writer additionLines(DocumentEngineContext &ctx);
    static MemoryTable::Writer orderCars(DocumentEngineContext &ctx);
};
