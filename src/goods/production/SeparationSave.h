#pragma once

#include "goods/production/SeparationHeader.h"
#include "platform/data/MemoryTable.h"

struct DocumentEngineContext;

// Saves a separation (kind 67022) through the hub's final save, all of it in
// one transaction: the header, its one made row (the separated goods with
// their quantity and no price), the parts tied to that row, and the stock
// recomputation, which takes the separated goods out at their running
// average and brings the parts in at their shares of that value. No voucher.
// Nothing separated (no goods or no quantity) saves nothing; a part without
// goods or without a quantity above 0 refuses the save. A failure leaves the
// database and the rows as they were.
class SeparationSave
{
public:
    enum class Outcome { Saved, NothingSeparated, UnfilledPart, Failed };

    explicit SeparationSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // madeRow: the rows of AC_ConfigRowMadeStuff (one row, appended when
    // empty); parts: the rows of AC_ConfigRowSubMadeStuff.
    Outcome save(SeparationHeader &header, MemoryTable &madeRow, MemoryTable &parts);

private:
    void fillMadeRow(const SeparationHeader &header, MemoryTable &madeRow) const;

    DocumentEngineContext &m_ctx;
};
