#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>
#include <QtGlobal>

struct DocumentEngineContext;
class ProcedureCaller;

// Saving the opening stock of one store or goods group as one act: the
// edited figures, the stock of those goods recomputed, the store's total
// opening value as its row of the fiscal year's opening voucher (created on
// the first save) and the moving-average cost of all goods recomputed.
// Either all of it lands or nothing does, and the grid then keeps its edits.
//
// Each store's row in the opening voucher carries the store's key, so a
// store's save replaces its own row only, also when several stores share
// one inventory account.
class OpeningStockSave
{
public:
    static constexpr int kKind = 67111;
    static constexpr int kOpeningVoucherType = 11;
    // The fixed operation number the row procedure takes.
    static constexpr int kOperation = 671110;

    struct Request
    {
        MemoryTable *rows = nullptr;   // the grid's rows with their cached edits
        qint64 groupId = 0;            // a goods group chosen, else 0
        qint64 storeKey = 0;           // a store chosen, else 0
        qint64 totalStoreKey = 0;      // the store whose total goes to the voucher
        qint64 accountId = 0;          // the inventory account
        bool postVoucher = true;       // show mode 1: the account edits are shown
        QString voucherDate;           // a new opening voucher's date
    };

    enum class Outcome {
        Posted,          // figures saved, stock recomputed, voucher row written
        FiguresOnly,     // show mode without the voucher: figures and stock saved
        NoAccount,       // figures and stock saved; no inventory account to post to
        NoRows           // nothing to post
    };

    explicit OpeningStockSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // Throws (DbError, AmountOutOfRange) when a step fails; the database and
    // the rows' edits are then as they were.
    Outcome save(const Request &request);
    // The opening voucher the last posting wrote into.
    qint64 voucherId() const { return m_voucherId; }

    // Writes one edited row's figures (the rows' cached updates).
    static MemoryTable::Writer writer(ProcedureCaller &caller, int yearsId);

private:
    Outcome saveInTransaction(const Request &r);
    void recomputeStock(const Request &r);
    void postTotal(const Request &r);

    DocumentEngineContext &m_ctx;
    qint64 m_voucherId = 0;
};
