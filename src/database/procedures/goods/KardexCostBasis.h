#pragma once

#include "database/vocabulary/MovingAverageCost.h"

#include <QString>
#include <QtGlobal>

class PreparedStatement;

// The kardex rows read with their documents, and the cost a purchase or a
// purchase return moves at under a price basis (the kardex's and the stock
// reports' "cost type"): 1 the invoice price; 2 less the row's discount; 3
// less the discount, plus the tax; 4 less the discount, plus the row's share
// of the invoice's additions and deductions; 5 all of them. Every other
// movement keeps what the stock recomputation stored for it.
namespace KardexCostBasis {

// The columns selectText() answers, in order.
enum Read {
    RGoods, RDate, RMain, RSource, RRow, RKind, RStore, RRule, RInQty, ROutQty, RQty02, ROwnFee, RInValue,
    ROutValue, RNumber, RDecisive, RDoc, RPaper, RAcc, RAccName, RStoreName, RGoodsName, RShakhes, RCode,
    RService, RRowAmount, RDiscount, RTax, RAdditions, RDocumentAmount
};

// The kardex rows (of kardex, a table or subquery named k) the filter keeps
// with their documents and names, in no given order, dated from :d1 to :d2
// in period :years. A purchase or its return also brings what its price
// basis needs: from basis 2 its row's amount, discount and tax, from 4 its
// document's additions and amount (summed per row, so only asked for when
// wanted).
QString selectText(const QString &kardex, const QString &where, int typeFee);

// How a row read by selectText() moves stock under the price basis.
struct Costed
{
    MovingAverageCost::Rule rule;
    qint64 inValue = 0;   // rials, for a receipt at a given value
    qint64 ownFee = 0;    // ten-thousandths of a rial
};
Costed costed(const PreparedStatement &row, int typeFee);

} // namespace KardexCostBasis
