#pragma once

#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// The writers the final save stores an invoice's changed rows with, in the
// save's transaction: the goods rows of the row grid, the additions and
// deductions lines and a purchase order's cars, one procedure call a row
// (the new goods rows of a save all in one). A row read from the database
// is updated (or removed) by its id; a new row is added. Once the goods rows
// or an additions line are written, the header keeps its payable amount
// (AU_StorePayable_WorkStuff).
class InvoiceRowWriters
{
public:
    static MemoryTable::Writer goodsRows(DocumentEngineContext &ctx);
    // The same for every change of a save at once: the new rows go in one
    // bulk write (AC_ConfigRowWorkStuff_InsertRows).
    static FinalSaveRequest::ChangesWriter allGoodsRows(DocumentEngineContext &ctx);
    static MemoryTable::Writer additionLines(DocumentEngineContext &ctx);
    static MemoryTable::Writer orderCars(DocumentEngineContext &ctx);
};
