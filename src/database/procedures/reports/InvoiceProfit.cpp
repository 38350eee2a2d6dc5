/*
 * Works out the profit of invoices by two measures: against the cost from the stock kardex, and
 * against the item's last earlier purchase price. of loads the period's purchases once, then reads
 * the invoice rows in batches and lets addRow add each row to its invoice's figures. Sales add to
 * the profit and returns subtract from it, while other kinds and rows that are not goods add
 * nothing. Both measures start from the same earned amount and differ only in the cost.
 */
#include "database/procedures/reports/InvoiceProfit.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/IdListBinding.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/vocabulary/InvoiceAmounts.h"
#include "platform/data/DataSet.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"

#include <QStringList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qsizetype kPerQuery = 500;
constexpr int kGoods = 1;

// The columns of a row as rowsQuery reads them.
enum Col { CMain, CKind, CDate, CFirstFigure };
// Must equal the number of columns StoredInvoiceFigures::rowColumns() selects, because the
// positions after them are counted from it: 3 + 10 puts AService at 13 and AAverageBefore at 16.
constexpr int kFigureColumns = 10;
enum After { AService = CFirstFigure + kFigureColumns, AKardexRows, AKardexValue, AAverageBefore };

// 1 adds the row's profit, −1 subtracts it (returns, kind 15), and 0 leaves the row out.
int signOf(int kind)
{
    if (kind == 15)
        return -1;
    return kind == 6 || (kind >= 60 && kind <= 65) ? 1 : 0;
}

// The select list must keep the order of Col and After. A row whose goods record is missing counts
// as goods through the COALESCE to 1. The last column is looked up only for kinds 6, 15 and 62
// without a kardex entry of their own: it is the average from the item's latest kardex row before
// the invoice, where a lower header id on the same date counts as earlier.
QString rowsQuery(const QString &headers)
{
    return u"SELECT r.Id_Main, w.ID_Input, w.DocDate, "_s + StoredInvoiceFigures::rowColumns()
           + u", COALESCE(g.ID_StuffService, 1), "
             "(SELECT COUNT(*) FROM StuffKardex k WHERE k.IdMain = r.Id_Main AND k.SourceKind = 1 "
             "AND k.WorkRowid = r.id), "
             "(SELECT COALESCE(SUM(k.InpRowFee + k.OutRowFee), 0) FROM StuffKardex k WHERE k.IdMain = r.Id_Main "
             "AND k.SourceKind = 1 AND k.WorkRowid = r.id), "
             "CASE WHEN w.ID_Input IN (6, 15, 62) AND NOT EXISTS (SELECT 1 FROM StuffKardex k WHERE "
             "k.IdMain = r.Id_Main AND k.SourceKind = 1 AND k.WorkRowid = r.id) THEN COALESCE((SELECT k.AvgFee "
             "FROM StuffKardex k WHERE k.YearsID = w.YearsID AND k.Id_Stuff = r.Id_Stuff AND (k.DocDate < w.DocDate "
             "OR (k.DocDate = w.DocDate AND k.IdMain < w.id)) ORDER BY k.DocDate DESC, k.IdMain DESC, "
             "k.SourceKind DESC, k.WorkRowid DESC LIMIT 1), 0) ELSE 0 END "
             "FROM RowWorkOnStuff r JOIN MainWorkOnStuff w ON w.id = r.Id_Main "
             "LEFT JOIN MainStuff g ON g.id = r.Id_Stuff WHERE r.Id_Main IN ("_s
           + headers + u") ORDER BY r.Id_Main, r.id"_s;
}

// The purchases of the period in walking order, per goods item.
class LastPurchases
{
public:
    LastPurchases(Database &db, qint64 years)
    {
        // The order by date and header within each item is what the binary search in before relies
        // on.
        const DataSet rows = DirectQuery::read(
            db,
            u"SELECT k.Id_Stuff, k.DocDate, k.IdMain, r.Fee FROM StuffKardex k JOIN RowWorkOnStuff r "
            "ON r.id = k.WorkRowid WHERE k.YearsID = :years AND k.ID_Input = 7 AND k.SourceKind = 1 "
            "ORDER BY k.Id_Stuff, k.DocDate, k.IdMain, k.WorkRowid"_s,
            {{u"years"_s, years}});
        for (const QVariantList &r : rows.allRows())
            m_byGoods[r.at(0).toLongLong()].append({r.at(1).toString(), r.at(2).toLongLong(), r.at(3).toDouble()});
    }

    // The price of the item's last purchase row before the document; 0 when
    // there is none.
    double before(qint64 goods, const QString &date, qint64 header) const
    {
        const auto found = m_byGoods.constFind(goods);
        if (found == m_byGoods.cend())
            return 0;
        const QList<Purchase> &list = found.value();
        // Finds the first purchase that is not before the document, so the one preceding it is the
        // price wanted. With purchases 10, 14 and 20 on the sale's date and the sale at header 17,
        // this stops at 20 and the price comes from 14.
        const auto after = std::lower_bound(list.cbegin(), list.cend(), std::pair{date, header},
                                            [](const Purchase &p, const std::pair<QString, qint64> &at) {
                                                return p.date < at.first || (p.date == at.first && p.header < at.second);
                                            });
        return after == list.cbegin() ? 0 : std::prev(after)->fee;
    }

private:
    struct Purchase
    {
        QString date;
        qint64 header;
        double fee;
    };
    QHash<qint64, QList<Purchase>> m_byGoods;
};

qint64 plus(qint64 a, qint64 b)
{
    return Money::require(Money::add(a, b));
}

void addRow(InvoiceProfit::Figures &into, const QVariantList &r, const LastPurchases &purchases)
{
    const int sign = signOf(r.at(CKind).toInt());
    if (sign == 0 || r.at(AService).toInt() != kGoods)
        return;
    const InvoiceAmounts::RowFigures f = StoredInvoiceFigures::rowOf(r, CFirstFigure);
    // A row with neither total nor net amount is passed over entirely, so its cost does not lower
    // the profit either.
    if (f.total == 0 && f.net == 0)
        return;
    const qint64 goods = r.at(CFirstFigure).toLongLong();
    const double quantity = r.at(CFirstFigure + 1).toDouble();
    // The seller's percentage is the last of the figure columns, at 3 + 10 − 1 = 12.
    const double sellerPercent = r.at(CFirstFigure + kFigureColumns - 1).toDouble();
    // What the row earned is its net amount less the seller's share of its total: net 900 with a
    // share of 20 leaves 880.
    const qint64 earned = Money::require(Money::subtract(f.net, InvoiceAmounts::shareOf(f.total, sellerPercent)));
    const bool inKardex = r.at(AKardexRows).toLongLong() > 0;
    const double average = r.at(AAverageBefore).toDouble();
    // With neither a kardex entry nor an earlier average the cost is unknown, and the row is left
    // out of this measure instead of counting as pure profit.
    if (inKardex || average > 0) {
        // The row's own kardex value takes precedence; the average times the quantity stands in
        // only when there is no entry.
        const qint64 cost = inKardex ? r.at(AKardexValue).toLongLong()
                                     : Rounding::toRials(double(InvoiceAmounts::costAtAverage(average, quantity)),
                                                         Rounding::Rule::HalfEven);
        // Earned 880 against a cost of 600 adds 280 for a sale and takes off 280 for a return.
        into.average = plus(into.average, sign * Money::require(Money::subtract(earned, cost)));
    }
    const double lastFee = purchases.before(goods, r.at(CDate).toString(), r.at(CMain).toLongLong());
    // 0 means no earlier purchase was found, so the row adds nothing to this measure.
    if (lastFee > 0) {
        // Halves go to the even neighbour: 2.5 × 201 = 502.5 becomes 502.
        const qint64 cost = Rounding::toRials(double(static_cast<long double>(quantity) * lastFee),
                                              Rounding::Rule::HalfEven);
        into.lastBuy = plus(into.lastBuy, sign * Money::require(Money::subtract(earned, cost)));
    }
}

} // namespace

QHash<qint64, InvoiceProfit::Figures> InvoiceProfit::of(Database &db, qint64 years, const QList<qint64> &headers)
{
    QHash<qint64, Figures> out;
    if (headers.isEmpty())
        return out;
    const LastPurchases purchases(db, years);
    // Batches keep the number of bound ids per query bounded: 1200 headers are read as 500, 500
    // and 200.
    for (qsizetype start = 0; start < headers.size(); start += kPerQuery) {
        QStringList some;
        for (qint64 id : headers.mid(start, kPerQuery))
            some << QString::number(id);
        const IdListBinding listed = IdListBinding::of(some.join(u','));
        const DataSet rows = DirectQuery::read(db, rowsQuery(listed.placeholders), listed.values);
        // The subscript creates the entry even when addRow adds nothing, so an invoice with rows
        // is present with zeros, while one without rows is absent from the result.
        for (const QVariantList &r : rows.allRows())
            addRow(out[r.at(CMain).toLongLong()], r, purchases);
    }
    return out;
}
