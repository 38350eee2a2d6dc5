#pragma once

#include <QHash>
#include <QtGlobal>

class Database;

// The purchase price basis of goods in one fiscal period: what a unit of
// each goods item cost on the purchase invoices (kind 7) of the period.
//
// The purchase-cost composition (1 to 5) says which parts of an invoice make
// up the cost of a purchase row of quantity q at unit fee F (gross g = F × q):
//   1 invoice price only:                     cost = g
//   2 less the invoice discount:              cost = g − d
//   3 less discount, plus tax:                cost = g − d + t
//   4 less discount, with additions/deductions: cost = g − d + a
//   5 all of them:                            cost = g − d + t + a
// d is the row's discount plus its share of the invoice's own discount; t is
// the row's tax and toll plus its share of the invoice's own tax; a is the
// row's share of the invoice's additions less its deductions. Shares go by
// the row's gross against the invoice's gross, in 128-bit integers, rounded
// half away from zero.
//
// The last purchase price is cost ÷ q of the latest purchase row of the
// period (by document date, then entry order). The average purchase price is
// Σcost ÷ Σq over the period's purchase rows together with the period's
// opening stock at its opening fee. Both are whole rials, rounded half away
// from zero; an item without purchases (and without opening stock for the
// average) has 0.
class PurchaseBasis
{
public:
    struct Prices
    {
        qint64 average = 0;
        qint64 last = 0;
    };

    // Composition outside 1-5 counts as 1.
    static QHash<qint64, Prices> read(Database &db, int composition, qint64 yearsId);
};
