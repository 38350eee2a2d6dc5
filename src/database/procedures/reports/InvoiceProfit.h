#pragma once

#include <QHash>
#include <QList>
#include <QtGlobal>

class Database;

// The profit of stored invoices against the average and against the last
// purchase price, summed over their goods rows (Sum_ProfitLosses_AVG_Fee,
// Sum_ProfitLosses_LastBuy_Fee of the invoice list).
//
// A goods row earns what the stored invoice figures give it
// (StoredInvoiceFigures): its net amount after its discounts, before tax,
// less the marketer's share of its total; the invoice's own discount, tax,
// additions and deductions stay out, as in the invoice form's row profit.
// Services earn no profit. Against the average, the row costs what its
// kardex row holds (the issue of a sale, the receipt of a sale return, as
// the stock recomputation valued them); a row the kardex does not carry (a
// pre-invoice) costs its quantity at the average the goods item stood at
// just before it. Against the last purchase, the row costs its quantity at
// the price of the item's last purchase row before it in the kardex's
// walking order; with no purchase before it (or no average) the row's profit of
// that kind is 0. A sale return takes its profit back (the sign turns); the
// purchase kinds carry no profit.
class InvoiceProfit
{
public:
    struct Figures
    {
        qint64 average = 0;
        qint64 lastBuy = 0;
    };

    // By header id, for the headers of period years listed.
    static QHash<qint64, Figures> of(Database &db, qint64 years, const QList<qint64> &headers);
};
