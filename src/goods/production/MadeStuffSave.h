#pragma once

#include "goods/production/MadeStuffHeader.h"
#include "goods/production/MadeStuffVoucher.h"
#include "hub/documents/FinalSaveRequest.h"
#include "platform/data/MemoryTable.h"

#include <QList>

struct DocumentEngineContext;

// Saves a production through the hub's final save, all of it in one
// transaction: the voucher header, the production header, its made rows,
// their voucher pairs, the components derived from the bills and the stock
// recomputation. Rows without goods or with a quantity of 0 are dropped
// first, wherever they stand; a negative quantity refuses the save. Every
// row's store is read for its made-goods and buy accounts: when every store
// has both, each made row posts a pair (made goods debit with the row's cost
// centre and project, buy credit); when none has both, the production is
// saved without a voucher; when only some have them, the save is refused
// naming a store without. A failure leaves the database and the rows as they
// were.
class MadeStuffSave
{
public:
    enum class Outcome { Saved, NoRows, BadRow, StoreWithoutAccounts, Failed };

    explicit MadeStuffSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    Outcome save(MadeStuffHeader &header, MemoryTable &rows);

    // After BadRow: the 1-based row refused.
    int badRow() const { return m_badRow; }
    // After StoreWithoutAccounts: the store that lacks an account.
    QString storeName() const { return m_storeName; }

    // The writer of the rows' chain: inserted, changed and removed rows of
    // RowMadeStuff.
    static MemoryTable::Writer rowWriter(DocumentEngineContext &ctx);
    // The chain's changes at once: the new rows in one bulk write, the
    // others through rowWriter().
    static FinalSaveRequest::ChangesWriter rowsWriter(DocumentEngineContext &ctx);

private:
    bool writeVoucherRows(const MadeStuffHeader &header, qint64 idMain, qint64 voucher);

    DocumentEngineContext &m_ctx;
    QList<MadeStuffVoucher::Store> m_stores;
    int m_badRow = 0;
    QString m_storeName;
};
