/*
 * Works out the average and last purchase price of each goods item in a fiscal period. The invoice
 * heads are read first, then the rows, which add their gross into those same invoices; only when
 * that sum is complete can invoice-wide amounts be shared out. The cost of each row then goes into
 * totals by goods id, on top of the opening stock, and the division to a unit price comes last.
 */
#include "database/procedures/pricing/PurchaseBasis.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/money/AmountOutOfRange.h"
#include "platform/money/WideInteger.h"

using namespace Qt::Literals::StringLiterals;
using WideInteger::Wide;

namespace {

// Heads and rows are both read with this kind and the same year, so that each row finds its
// invoice.
constexpr int kPurchaseKind = 7;

struct Row
{
    qint64 goods = 0;
    qint64 invoice = 0;
    qint64 quantity = 0;   // ten-thousandths of the first unit
    Wide gross = 0;
    Wide discount = 0;
    // Tax and toll of the row together.
    Wide tax = 0;
};

struct Invoice
{
    // Summed from the rows by readRows, not read from the header.
    Wide gross = 0;
    qint64 discount = 0;
    qint64 tax = 0;
    qint64 additions = 0;   // additions less deductions
};

// Running sums for the average, and the latest row alone for the last price. Goods with opening
// stock only keep a last quantity of 0, so their last price is 0.
struct Totals
{
    Wide cost = 0;
    Wide quantity = 0;
    Wide lastCost = 0;
    Wide lastQuantity = 0;
};

// The part of an invoice-wide amount that falls on one row: 1000 over a row of 300 in an invoice
// of 900 gives 333. Each share is rounded by itself, so three such rows carry 999 together. An
// invoice with gross 0 shares out nothing.
Wide share(qint64 amount, Wide part, Wide whole)
{
    if (amount == 0 || whole == 0)
        return 0;
    return WideInteger::roundedQuotient(Wide(amount) * part, whole, Rounding::Rule::HalfAwayFromZero);
}

// Scales the cost up before dividing because the quantity is in ten-thousandths: 1000 for 3 units
// is 1000 × 10000 ÷ 30000, so 333. A price that does not fit 64 bits throws and ends the whole
// read.
qint64 unitPrice(Wide cost, Wide quantity)
{
    if (quantity <= 0)
        return 0;
    const std::optional<qint64> v = WideInteger::narrow(WideInteger::roundedQuotient(
        cost * MovingAverageCost::kQuantityScale, quantity, Rounding::Rule::HalfAwayFromZero));
    if (!v)
        throw AmountOutOfRange();
    return *v;
}

// Loads the heads by id with gross still 0; an invoice without detail rows gets additions of 0.
QHash<qint64, Invoice> readInvoices(Database &db, qint64 yearsId)
{
    QHash<qint64, Invoice> out;
    const DataSet heads = db.query(
        u"SELECT h.id, h.Discount01, h.Tax01, "
          "CAST(COALESCE((SELECT SUM(d.PlusFee - d.MinusFee) FROM Detail01WorkStuff d WHERE d.Id_Main = h.id), 0) AS BIGINT) "
          "FROM MainWorkOnStuff h WHERE h.ID_Input = :kind AND h.YearsID = :year"_s,
        {{u"kind"_s, kPurchaseKind}, {u"year"_s, yearsId}});
    for (const QVariantList &r : heads.allRows())
        out.insert(r.at(0).toLongLong(), Invoice{0, r.at(1).toLongLong(), r.at(2).toLongLong(), r.at(3).toLongLong()});
    return out;
}

// Reads the rows and, as a side effect, fills in the gross of their invoices. Rows without a
// positive quantity are left out of both, so shares fall on the counted rows only. The date order
// decides which row read takes as the last purchase.
QVector<Row> readRows(Database &db, qint64 yearsId, QHash<qint64, Invoice> &invoices)
{
    QVector<Row> out;
    const DataSet rows = db.query(
        u"SELECT r.Id_Stuff, r.Id_Main, r.ValueUnit01, r.Fee, r.Discount01, r.Tax01 + r.Toll01 "
          "FROM RowWorkOnStuff r JOIN MainWorkOnStuff h ON h.id = r.Id_Main "
          "WHERE h.ID_Input = :kind AND h.YearsID = :year AND r.ValueUnit01 > 0 "
          "ORDER BY h.DocDate, h.id, r.id"_s,
        {{u"kind"_s, kPurchaseKind}, {u"year"_s, yearsId}});
    out.reserve(rows.allRows().size());
    for (const QVariantList &r : rows.allRows()) {
        Row row;
        row.goods = r.at(0).toLongLong();
        row.invoice = r.at(1).toLongLong();
        row.quantity = MovingAverageCost::quantityOf(r.at(2).toDouble());
        // Fee 2000 for 1.5 units is 2000 × 15000 ÷ 10000, so 3000.
        row.gross = WideInteger::roundedQuotient(Wide(r.at(3).toLongLong()) * row.quantity,
                                                 MovingAverageCost::kQuantityScale, Rounding::Rule::HalfAwayFromZero);
        row.discount = r.at(4).toLongLong();
        row.tax = r.at(5).toLongLong();
        invoices[row.invoice].gross += row.gross;
        out.append(row);
    }
    return out;
}

// Take a row of gross 300 in an invoice of 900, with row discount 10, row tax 5, invoice discount
// 90, invoice tax 45 and additions -30. Composition 2 gives 300 - 10 - 30 = 260, composition 3
// adds 5 + 15 for 280, and composition 5 takes off 10 more for 270.
Wide costOf(const Row &row, const Invoice &invoice, int composition)
{
    Wide cost = row.gross;
    if (composition >= 2)
        cost -= row.discount + share(invoice.discount, row.gross, invoice.gross);
    // Composition 4 leaves tax out, so this cannot be a simple "at least 3" test.
    if (composition == 3 || composition == 5)
        cost += row.tax + share(invoice.tax, row.gross, invoice.gross);
    if (composition >= 4)
        cost += share(invoice.additions, row.gross, invoice.gross);
    return cost;
}

// Adds the opening stock to the average only. Its cost is the opening fee times the quantity,
// whatever the composition.
void addOpeningStock(Database &db, qint64 yearsId, QHash<qint64, Totals> &totals)
{
    const DataSet opening = db.query(
        u"SELECT Id_Stuff, FirstStoreUnit01, FirstFeeUnit01 FROM DetailStuff4Variable "
          "WHERE YearsID = :year AND FirstStoreUnit01 > 0"_s,
        {{u"year"_s, yearsId}});
    for (const QVariantList &r : opening.allRows()) {
        const qint64 quantity = MovingAverageCost::quantityOf(r.at(1).toDouble());
        Totals &t = totals[r.at(0).toLongLong()];
        t.quantity += quantity;
        t.cost += WideInteger::roundedQuotient(Wide(r.at(2).toLongLong()) * quantity, MovingAverageCost::kQuantityScale,
                                               Rounding::Rule::HalfAwayFromZero);
    }
}

} // namespace

QHash<qint64, PurchaseBasis::Prices> PurchaseBasis::read(Database &db, int composition, qint64 yearsId)
{
    if (composition < 1 || composition > 5)
        composition = 1;
    QHash<qint64, Invoice> invoices = readInvoices(db, yearsId);
    const QVector<Row> rows = readRows(db, yearsId, invoices);
    QHash<qint64, Totals> totals;
    addOpeningStock(db, yearsId, totals);
    for (const Row &row : rows) {
        // Must wait until readRows has gone through all rows: with a partial invoice gross the
        // shares would come out too large.
        const Wide cost = costOf(row, invoices.value(row.invoice), composition);
        Totals &t = totals[row.goods];
        t.cost += cost;
        t.quantity += row.quantity;
        t.lastCost = cost;   // rows come in date order: the last one stays
        t.lastQuantity = row.quantity;
    }
    QHash<qint64, Prices> out;
    out.reserve(totals.size());
    for (auto it = totals.cbegin(); it != totals.cend(); ++it)
        out.insert(it.key(), Prices{unitPrice(it->cost, it->quantity), unitPrice(it->lastCost, it->lastQuantity)});
    return out;
}
