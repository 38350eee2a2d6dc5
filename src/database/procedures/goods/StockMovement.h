#pragma once

#include "database/vocabulary/MovingAverageCost.h"

#include <QString>
#include <QVariantList>

// One stock movement of a goods item as the kardex walks it, and the facts
// it is derived from. Quantities are ten-thousandths of the unit, fees and
// values rials (see MovingAverageCost).
struct StockMovement
{
    enum class Source { GoodsDocument = 1, MadeRow = 2, Component = 3 };
    using Cost = MovingAverageCost::Rule;

    qint64 goods = 0;
    QString docDate;
    qint64 idMain = 0;
    Source source = Source::GoodsDocument;
    qint64 workRowId = 0;
    // The row of its document the movement comes from: the document row or
    // made row (its workRowId), or the component row itself. Two components
    // of one goods item under one made row share every other part of their
    // walk key and are walked in the order of their rows. 0 on a row read
    // back from the kardex, which holds the rows of one key in walking order.
    qint64 ownRowId = 0;
    int kind = 0;
    int store = 0;
    Cost cost = Cost::ReceiptAtOwnFee;
    qint64 quantity = 0;     // unit 1, positive
    qint64 quantity02 = 0;   // unit 2, signed: + in, − out
    qint64 ownFee = 0;       // the fee of a movement that carries its own, in
                             // ten-thousandths of a rial; 0 for the others
    // A transfer's destination row: the id of its source row, and the value
    // that row left at when it was last walked (its goods may be another).
    qint64 pairedRow = 0;
    qint64 givenValue = 0;

    bool isReceipt() const { return MovingAverageCost::isReceipt(cost); }
    bool isTransferSource() const
    {
        return kind == kTransferKind && source == Source::GoodsDocument && !isReceipt();
    }

    static constexpr int kTransferKind = 607706;
    static constexpr int kSeparationKind = 67022;
    bool isProduction() const { return source != Source::GoodsDocument; }
    // A separation's goods, whose value leaving enters as its parts.
    bool isSeparatedGoods() const { return kind == kSeparationKind && source == Source::MadeRow; }
    bool isSeparationPart() const { return kind == kSeparationKind && source == Source::Component; }
    // A row whose value out another row takes in: a transfer's source row or
    // a separation's goods.
    bool givesValue() const { return isTransferSource() || isSeparatedGoods(); }

    // The walk key's order: date, then header id, source and row id.
    bool operator<(const StockMovement &o) const;
    // Walking order: the walk key's, then the own row's.
    bool walksBefore(const StockMovement &o) const;

    // A movement from one row of a document, by the rules of the kinds: a
    // purchase (7) comes in at the value its voucher posts for the row
    // (givenValue: its part of the invoice's goods value, see
    // InvoiceAmounts::goodsValueOf); store receipts (601702, 601720-601729)
    // come in at their fee, except the posting store receipt (601722), which comes in
    // at the average its voucher posts; sales returns (15) come back at the
    // average their cost-of-goods pair posts; sales (6) and
    // store issues (602701, 602720-602729) go out at the average; purchase
    // returns (16) go out at their own fee; a stock count (601701) brings a
    // surplus in and takes a shortage out, both at the row's fee (the value
    // its voucher posts; a fee below zero values the row at nothing); a
    // transfer (607706) takes its source row out at the average and brings
    // its destination row (SellerCent 99, its source row pairedRow) in at
    // the value that source row left at (givenValue). A production
    // (67002) brings its made row in at the row's fee and takes its
    // components out at the average; a separation (67022) takes its goods
    // out at the average and brings each part in at its share of that value
    // (pairedRow the made row, givenValue the share; see SeparationShares).
    // Fees keep their decimals (see MovingAverageCost). Raises
    // AmountOutOfRange for a quantity or fee past 64 bits.
    static StockMovement fromRow(qint64 goods, const QString &docDate, qint64 idMain, Source source,
                                 qint64 workRowId, int kind, int store, double quantity01, double quantity02,
                                 const QVariant &fee, double sellerCent, qint64 ownRowId, qint64 pairedRow = 0,
                                 qint64 givenValue = 0);
};
