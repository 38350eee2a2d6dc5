#pragma once

#include "database/vocabulary/ProductionCodes.h"
#include "goods/production/BillOfMaterialHeader.h"
#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// Saves a bill of material (67001) or a parts definition (67021) through the
// hub's final save, all of it in one transaction: the header with its cost
// price (the sum of the row costs, halves to the even rial) and the rows as
// the memory table changed them. Neither posts a voucher or moves stock. Rows without goods or
// without a quantity above 0 are dropped first, wherever they stand; with no
// row left nothing is saved. A failure leaves the database and the rows as
// they were.
class BillOfMaterialSave
{
public:
    enum class Outcome { Saved, NoRows, Failed };

    explicit BillOfMaterialSave(DocumentEngineContext &ctx, int kind = ProductionCodes::kBillOfMaterial)
        : m_ctx(ctx), m_kind(kind)
    {
    }

    Outcome save(BillOfMaterialHeader &header, MemoryTable &rows);

    // The hub's row check of the kind, with its messages: no row at all, or
    // a row whose quantity is 0 or less, refuses the save. Every row's cost
    // is recomputed on the way.
    bool rowsPass(qint64 idMain, MemoryTable &rows);

    // The writer of the rows' chain: inserted, changed and removed rows of
    // RowMaterial4Stuff.
    static MemoryTable::Writer rowWriter(DocumentEngineContext &ctx);

private:
    DocumentEngineContext &m_ctx;
    const int m_kind;
};
