#pragma once

#include "goods/production/BillOfMaterialHeader.h"
#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// Saves a bill of material through the hub's final save, all of it in one
// transaction: the header with its cost price (the sum of the row costs,
// halves to the even rial) and the rows as the memory table changed them.
// The bill posts no voucher and moves no stock. Rows without goods or
// without a quantity above 0 are dropped first, wherever they stand; with no
// row left nothing is saved. A failure leaves the database and the rows as
// they were.
class BillOfMaterialSave
{
public:
    enum class Outcome { Saved, NoRows, Failed };

    explicit BillOfMaterialSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    Outcome save(BillOfMaterialHeader &header, MemoryTable &rows);

    // The writer of the rows' chain: inserted, changed and removed rows of
    // RowMaterial4Stuff.
    static MemoryTable::Writer rowWriter(DocumentEngineContext &ctx);

private:
    DocumentEngineContext &m_ctx;
};
