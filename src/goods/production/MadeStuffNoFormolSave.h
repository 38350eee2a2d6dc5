#pragma once

#include "goods/production/MadeGoodsReceipt.h"
#include "goods/production/MadeStuffHeader.h"
#include "platform/data/MemoryTable.h"

#include <QtGlobal>

struct DocumentEngineContext;

// Saves a production typed without a bill of material through the hub's
// final save (kind 67006, stored as 67002), in one transaction: the voucher
// header, the production header, its one made row, the consumed rows, one
// voucher pair and the stock recomputation. The consumed rows without goods
// or with a quantity of 0 are dropped; the rest are stored at 4 decimals.
// The made row costs the total of the consumed goods as typed
// (SumFee4Create) divided by the quantity made, at 4 decimals, and keeps the
// made good's store; once stored, the made row costs what its consumed rows
// leave stock at, and that is what the voucher posts, halves to the even
// rial, from the store's buy account to its made-goods account; a store
// without both accounts saves without a voucher. A failure leaves the database and the
// rows as they were.
class MadeStuffNoFormolSave
{
public:
    enum class Outcome { Saved, NothingMade, NoRows, Failed };

    explicit MadeStuffNoFormolSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    Outcome save(MadeStuffHeader &header, const MadeGoodsReceipt &made, MemoryTable &madeRows,
                 MemoryTable &consumed);

    // The total of the last save (SumFee4Create).
    double sumFee4Create() const { return m_sum; }

    // The writer of the consumed rows' chain (RowSubMadeStuff).
    static MemoryTable::Writer consumedWriter(DocumentEngineContext &ctx);

private:
    void fillMadeRow(const MadeGoodsReceipt &made, MemoryTable &madeRows) const;

    DocumentEngineContext &m_ctx;
    double m_sum = 0;
};
