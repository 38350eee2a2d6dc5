#include "database/procedures/reports/GoodsProfit.h"

#include "database/procedures/DirectQuery.h"
#include "database/procedures/NonNullText.h"
#include "database/procedures/invoices/InvoicePayable.h"
#include "database/procedures/invoices/StoredInvoiceFigures.h"
#include "database/vocabulary/InvoiceAmounts.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Money.h"

#include <QHash>
#include <map>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kBuy = 7;
constexpr int kReSale = 15;
constexpr int kReBuy = 16;

enum Col { CMain, CKind, CFirstFigure, CKardexValue = CFirstFigure + 10 };

qint64 plus(qint64 a, qint64 b)
{
    return Money::require(Money::add(a, b));
}

// amount × part ÷ whole, rounded half to even, worked in 128 bits.
qint64 shareOf(qint64 amount, qint64 part, qint64 whole)
{
    if (whole == 0 || amount == 0)
        return 0;
    const __int128 n = __int128(amount) * part;
    __int128 q = n / whole;
    const __int128 r = n % whole;
    const __int128 twice = (r < 0 ? -r : r) * 2;
    const __int128 w = whole < 0 ? -__int128(whole) : __int128(whole);
    if (twice > w || (twice == w && q % 2 != 0))
        q += (n < 0) == (whole < 0) ? 1 : -1;
    return Money::require(q > INT64_MAX || q < INT64_MIN ? std::optional<qint64>() : std::optional<qint64>(qint64(q)));
}

// The invoice's own amounts beside its rows' sums.
struct Invoice
{
    qint64 rowsTotal = 0, rowsDiscount = 0, rowsTax = 0;
    StoredInvoiceFigures figures;
};

qint64 amountUnder(int basis, const InvoiceAmounts::RowFigures &f, const Invoice &inv)
{
    if (basis <= 1)
        return f.gross;
    const auto share = [&](qint64 amount) { return shareOf(amount, f.total, inv.rowsTotal); };
    qint64 out = Money::require(
        Money::subtract(f.gross, plus(f.discount, share(inv.figures.discount - inv.rowsDiscount))));
    if (basis == 3 || basis == 5)
        out = plus(out, plus(f.tax, share(inv.figures.tax - inv.rowsTax)));
    if (basis == 4 || basis == 5)
        out = plus(out, share(Money::require(Money::subtract(inv.figures.pluss, inv.figures.minus))));
    return out;
}

struct Item
{
    qint64 buy = 0, sale = 0, reBuy = 0, reSale = 0;
    qint64 saleCost = 0, reSaleCost = 0;
};

QString headersOf(ProcedureContext &c, QVariantMap &params)
{
    QString sql = u"SELECT w.id FROM MainWorkOnStuff w WHERE w.YearsID = :years AND w.ID_Input IN (7, 16, :sale, :back) "
                  "AND w.DocDate >= :d1 AND w.DocDate <= :d2"_s;
    params.insert(u"years"_s, c.int64(u"@YearsID_In"_s));
    params.insert(u"d1"_s, nonNullText(c.text(u"@DocDate01"_s)));
    params.insert(u"d2"_s, nonNullText(c.text(u"@DocDate02"_s)));
    const qint64 sale = c.int64(u"@IDInput_Int"_s) > 0 ? c.int64(u"@IDInput_Int"_s) : kSale;
    params.insert(u"sale"_s, sale);
    params.insert(u"back"_s, sale == kSale ? kReSale : sale);
    if (const qint64 main = c.int64(u"@IdMain_In"_s); main > 0) {
        sql += u" AND w.id = :main"_s;
        params.insert(u"main"_s, main);
    }
    return sql;
}

} // namespace

QStringList GoodsProfit::parameters()
{
    return {u"@IDStuff_In"_s, u"@IdMain_In"_s,   u"@DocDate01"_s,  u"@DocDate02"_s,
            u"@IDInput_Int"_s, u"@ID4_TypeFee"_s, u"@YearsID_In"_s};
}

DataSet GoodsProfit::run(ProcedureContext &c)
{
    QVariantMap params;
    const QString headers = headersOf(c, params);
    const int basis = int(c.int64(u"@ID4_TypeFee"_s));
    const qint64 saleKind = params.value(u"sale"_s).toLongLong();
    const qint64 returnKind = params.value(u"back"_s).toLongLong();
    QString rowsSql = u"SELECT r.Id_Main, w.ID_Input, "_s + StoredInvoiceFigures::rowColumns()
                      + u", (SELECT COALESCE(SUM(k.InpRowFee + k.OutRowFee), 0) FROM StuffKardex k "
                        "WHERE k.IdMain = r.Id_Main AND k.SourceKind = 1 AND k.WorkRowid = r.id) "
                        "FROM RowWorkOnStuff r JOIN MainWorkOnStuff w ON w.id = r.Id_Main WHERE r.Id_Main IN ("_s
                      + headers + u")"_s;
    if (const qint64 goods = c.int64(u"@IDStuff_In"_s); goods > 0) {
        rowsSql += u" AND r.Id_Stuff = :goods"_s;
        params.insert(u"goods"_s, goods);
    }
    const DataSet rows = DirectQuery::read(c.db(), rowsSql + u" ORDER BY r.Id_Main, r.id"_s, params);

    QHash<qint64, Invoice> invoices;
    for (const QVariantList &r : rows.allRows()) {
        const InvoiceAmounts::RowFigures f = StoredInvoiceFigures::rowOf(r, CFirstFigure);
        Invoice &inv = invoices[r.at(CMain).toLongLong()];
        inv.rowsTotal = plus(inv.rowsTotal, f.total);
        inv.rowsDiscount = plus(inv.rowsDiscount, f.discount);
        inv.rowsTax = plus(inv.rowsTax, f.tax);
    }
    if (basis >= 2) {
        QVariantMap headerParams = params;
        headerParams.remove(u"goods"_s);
        const QHash<qint64, StoredInvoiceFigures> figures = InvoicePayable::figuresOf(c.db(), headers, headerParams);
        for (auto it = invoices.begin(); it != invoices.end(); ++it)
            it->figures = figures.value(it.key());
    }
    // The rows of a chosen item's invoices share the invoice's own amounts
    // by the totals of all its rows, not only the item's.
    std::map<qint64, Item> items;
    for (const QVariantList &r : rows.allRows()) {
        const qint64 goods = r.at(CFirstFigure).toLongLong();
        if (goods <= 0)
            continue;
        const InvoiceAmounts::RowFigures f = StoredInvoiceFigures::rowOf(r, CFirstFigure);
        const qint64 amount = amountUnder(basis, f, invoices.value(r.at(CMain).toLongLong()));
        Item &item = items[goods];
        const qint64 kind = r.at(CKind).toLongLong();
        if (kind == kBuy)
            item.buy = plus(item.buy, amount);
        else if (kind == kReBuy)
            item.reBuy = plus(item.reBuy, amount);
        else if (kind == saleKind) {
            item.sale = plus(item.sale, amount);
            item.saleCost = plus(item.saleCost, r.at(CKardexValue).toLongLong());
        } else if (kind == returnKind) {
            item.reSale = plus(item.reSale, amount);
            item.reSaleCost = plus(item.reSaleCost, r.at(CKardexValue).toLongLong());
        }
    }
    QHash<qint64, std::pair<qint64, QString>> names;
    for (const QVariantList &g : c.db().query(u"SELECT id, shakhes, name FROM MainStuff"_s).allRows())
        if (items.count(g.at(0).toLongLong()))
            names.insert(g.at(0).toLongLong(), {g.at(1).toLongLong(), g.at(2).toString()});

    DataSet out({u"Id_Stuff"_s, u"shakhes"_s, u"name"_s, u"SumFee_Buy"_s, u"SumFee_Sale"_s, u"SumFee_ReBuy"_s,
                 u"SumFee_ReSale"_s, u"ProfitLoss_Cent"_s, u"ProfitLoss_Fee"_s});
    for (const auto &[goods, item] : items) {
        const qint64 earned = Money::require(Money::subtract(item.sale, item.saleCost));
        const qint64 givenBack = Money::require(Money::subtract(item.reSale, item.reSaleCost));
        const qint64 profit = Money::require(Money::subtract(earned, givenBack));
        const qint64 netSales = Money::require(Money::subtract(item.sale, item.reSale));
        const double percent = netSales == 0 ? 0 : double(profit) * 100.0 / double(netSales);
        const auto name = names.value(goods);
        out.appendRow({goods, name.first, name.second, item.buy, item.sale, item.reBuy, item.reSale, percent, profit});
    }
    return out;
}
