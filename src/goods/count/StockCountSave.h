#pragma once

#include "goods/count/StockCountHeader.h"
#include "goods/count/StockCountValuation.h"
#include "platform/data/MemoryTable.h"

#include <QList>
#include <QVariantList>
#include <QString>

struct DocumentEngineContext;

// Saves a stock count through the hub's final save, all of it in the save's
// one transaction: its header, its rows (those without a difference are
// dropped first), its voucher pairs and the stock and average-cost
// recomputation of its goods. A failure leaves the database as it was and
// the rows as the user typed them.
class StockCountSave
{
public:
    struct Settings
    {
        int SaveDoc4Work = 0;       // 10: no voucher rows
        int PrintAfterSave = 0;
        int PrintCount = 0;
    };

    explicit StockCountSave(DocumentEngineContext &ctx) : m_ctx(ctx) {}

    // The messages a refused save shows (caption "خطا").
    static QString noAccount() { return QStringLiteral("حساب را مشخص نمایید"); }
    static QString noRows() { return QStringLiteral("هیچ ردیفی وارد نشده است"); }

    // rows: the count's goods rows (StockCountRows::fields()); additions: its
    // additions and deductions (StockCountAdditions::fields()), stored with
    // it in place of the lines it held before. Answers false with the refusal in
    // refusal() when the count cannot be saved as it stands, and false with
    // refusal() empty when the engine failed (it has told the user).
    bool save(StockCountHeader &header, MemoryTable &rows, MemoryTable &additions, const Settings &settings);

    QString refusal() const { return m_refusal; }
    QString shownNumber() const { return m_shownNumber; }
    const StockCountValuation::Totals &totals() const { return m_totals; }

private:
    // The writer of the rows' chain: a removed stored row goes, the new rows
    // are stored together under the header id they were stamped with.
    MemoryTable::Writer rowWriter();

    void prepareStoredRows(const StockCountHeader &header, MemoryTable &rows);
    void prepareStoredAdditions(const StockCountHeader &header, const QList<StockCountAddition> &kept);
    bool writeVoucherRows(const StockCountHeader &header, qint64 voucher, qint64 document,
                          const QList<StockCountAddition> &additions, const Settings &settings);

    DocumentEngineContext &m_ctx;
    QString m_refusal;
    QString m_shownNumber;
    StockCountValuation::Totals m_totals;
    MemoryTable m_rows;
    MemoryTable m_additions;
    QVariantList m_pendingRows;
};
