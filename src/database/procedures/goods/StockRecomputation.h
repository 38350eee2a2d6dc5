#pragma once

#include "database/procedures/goods/StockMovementSource.h"
#include "database/procedures/goods/StuffKardexTable.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <utility>

class Database;
class SnapshotReaders;

// Recomputes the stock and moving-average cost of goods items in one fiscal
// period: it walks each item's movements in date and entry order from its
// first changed date, carrying the running quantity and value by the rule of
// MovingAverageCost from the item's stored figures before that date, and
// writes back the kardex rows whose figures changed and the item's current
// stock and average. The rule, as the goods kardex shows it too: the
// average is remaining value ÷ remaining quantity while the quantity is
// above 0, and 0 at zero or negative stock, so the next issue there is
// costed at 0 unless it is a purchase return, which goes out at its own
// OutedFee; a later receipt restarts the average from the remaining value,
// which may be non-zero at zero quantity. A transfer between stores takes
// its source row out at the running average and brings its destination row
// (SellerCent 99) in at that same value; when the destination is another
// goods item, that item is walked again from the transfer's date whenever
// the source's value changed. A separation of goods into parts takes the
// separated goods out at their running average, and that value enters as
// the parts, shared in proportion to each part's quantity × the unit price
// its parts definition gives it (Fee), in whole rials that add up to the
// value (see SeparationShares); whenever the value the separated goods left
// at changes, the parts are walked again from the separation's date. A
// document's save touches only its own goods from
// their first changed date, never the rest of the company. The movements
// of many goods are read in one query and the changed rows are written in
// bulk, so the cost follows the rows walked, not the statements run.
//
// A goods document whose voucher posts the value its rows move at in stock
// (DocumentKindProfile::voucherAtStockValue) and whose value a walk changes
// has those voucher rows posted again before the recomputation ends, in its
// transaction (StockValuePostings): a back-dated purchase or an edit moves
// the cost of the later sales. The document being saved is left out: its
// own voucher follows its stock.
class StockRecomputation
{
public:
    StockRecomputation(Database &db, int years);

    // One goods item from the date (empty: from the period's start), read
    // from the documents.
    void goodsFrom(qint64 goods, const QString &fromDate);
    // The goods a document moves now or moved before its change, each from
    // the first date it changed. production: a production or separation.
    void document(qint64 idMain, bool production);
    // The listed goods, each from the first date the document changed it;
    // without a document (0), each from the period's start.
    void listedGoods(QList<qint64> goods, qint64 idMain, bool production);
    // Every goods item of the period from the date: the full re-post.
    void everything(const QString &fromDate);

    // The goods ids of a comma list; blanks and anything not a positive
    // number are left out.
    static QList<qint64> idsOf(const QString &list);

private:
    // Brings the item's stored kardex rows from the date to the walked ones,
    // writing only what differs, and sets its current stock.
    void write(qint64 goods, const StuffKardexTable::Start &from, StuffKardexTable::Standing start,
               const QList<StuffKardexTable::Row> &stored, const QList<StockMovement> &movements);
    // The goods items, all from one date, walked from their documents.
    void fromDocuments(const QList<qint64> &goods, const QString &fromDate);
    void walkAgainst(const QList<qint64> &goods, const QString &fromDate,
                     const QHash<qint64, QList<StockMovement>> &movements);
    void firstPosting(const QList<qint64> &goods, const QHash<qint64, QList<StockMovement>> &movements);
    void firstPostingInTurn(SnapshotReaders &readers);
    // A document's movements as it is now and the goods it moved when it
    // was last recomputed, each with its earliest date.
    struct DocumentRows
    {
        QList<StockMovement> now;
        QHash<qint64, QString> before;
    };
    DocumentRows documentRows(qint64 idMain, bool production);
    void recomputeDocumentGoods(const QList<qint64> &goods, qint64 idMain, bool production,
                                const DocumentRows &rows);
    void noteTransferSources(const QList<StuffKardexTable::Row> &stored, const QList<StuffKardexTable::Row> &walked);
    void followTransfers();
    QList<std::pair<QList<qint64>, QString>> byDate(const QMap<qint64, QString> &destinations);
    void overKardex(const QList<qint64> &goods, const QString &fromDate);
    void noteValueChanges(const QList<StuffKardexTable::Row> &stored, const QList<StuffKardexTable::Row> &walked);
    // The vouchers of the documents whose stock value changed, but the
    // one being saved (0: none).
    void repostValues(qint64 savedDocument);

    Database &m_db;
    StockMovementSource m_source;
    StuffKardexTable m_kardex;
    QList<TransferSource> m_changedSources;
    // The values the transfer source rows walked so far left at, by row id.
    QHash<qint64, qint64> m_sourceValues;
    // Goods walked at a caller's word, whose kardex may lag behind their
    // documents: what they pass their values to is read from the documents.
    bool m_followFromDocuments = false;
    // What the walks changed the stock value of each goods document by,
    // for the kinds whose voucher posts it.
    QHash<qint64, qint64> m_valueChanges;
    QHash<qint64, int> m_kindOf;
};
