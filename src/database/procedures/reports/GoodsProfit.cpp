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
#include <vector>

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

qint64 amountUnder(int basis, const InvoiceAmounts::RowFigures &f, const StoredInvoiceFigures &invoice)
{
    if (basis <= 1)
        return f.gross;
    const auto share = [&](qint64 amount) { return shareOf(amount, f.total, invoice.grid); };
    qint64 out = Money::require(Money::subtract(f.gross, plus(f.discount, share(invoice.pageDiscount))));
    if (basis == 3 || basis == 5)
        out = plus(out, plus(f.tax, share(invoice.pageTax)));
    if (basis == 4 || basis == 5)
        out = plus(out, share(Money::require(Money::subtract(invoice.pluss, invoice.minus))));
    return out;
}

struct Item
{
    qint64 buy = 0, sale = 0, reBuy = 0, reSale = 0;
    qint64 saleCost = 0, reSaleCost = 0;
};

// The condition on the headers ("w") the report reads.
QString headersOf(ProcedureContext &c, QVariantMap &params)
{
    QString sql = u"w.YearsID = :years AND w.ID_Input IN (7, 16, :sale, :back) AND w.DocDate >= :d1 AND w.DocDate <= :d2"_s;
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

namespace {

// One goods row of the report: its invoice, kind, goods item, figures and
// the cost the kardex holds for it.
struct ProfitRow
{
    qint64 invoice = 0;
    qint64 kind = 0;
    qint64 goods = 0;
    InvoiceAmounts::RowFigures figures;
    qint64 cost = 0;
};

// The ids of the headers the condition keeps.
QString headerIds(const QString &headers)
{
    return u"SELECT w.id FROM MainWorkOnStuff w WHERE "_s + headers;
}

// The rows of the headers (of the goods item chosen, where one is), read
// straight from the engine in the order it finds them: every figure the
// report adds up is a whole number of rials, whatever the order. Every
// row's figures are added to its invoice's in figures when given.
std::vector<ProfitRow> rowsOf(Database &db, const QString &headers, const QVariantMap &params, qint64 goods,
                              QHash<qint64, StoredInvoiceFigures> *figures)
{
    QString sql = u"SELECT r.Id_Main, w.ID_Input, "_s + StoredInvoiceFigures::rowColumns()
                  + u", (SELECT COALESCE(SUM(k.InpRowFee + k.OutRowFee), 0) FROM StuffKardex k "
                    "WHERE k.IdMain = r.Id_Main AND k.SourceKind = 1 AND k.WorkRowid = r.id) "
                    "FROM MainWorkOnStuff w JOIN RowWorkOnStuff r ON r.Id_Main = w.id WHERE "_s
                  + headers;
    QVariantMap bound = params;
    if (goods > 0) {
        sql += u" AND r.Id_Stuff = :goods"_s;
        bound.insert(u"goods"_s, goods);
    }
    std::vector<ProfitRow> rows;
    QVariantList values;
    // The engine mostly hands an invoice's rows over together: its figures
    // are looked up once for each run of them.
    qint64 current = 0;
    StoredInvoiceFigures *of = nullptr;
    DirectQuery::each(db, sql, bound, [&](const DirectQuery::Row &r) {
        values.clear();
        for (int i = 0; i < StoredInvoiceFigures::kRowColumns; ++i)
            values.append(r.value(CFirstFigure + i));
        const qint64 invoice = r.integer(CMain);
        InvoiceAmounts::RowFigures f;
        if (figures) {
            if (!of || invoice != current)
                of = &(*figures)[invoice];
            current = invoice;
            f = of->addRow(values, 0);
        } else {
            f = StoredInvoiceFigures::rowOf(values, 0);
        }
        const qint64 item = values.at(0).toLongLong();
        if (item > 0)
            rows.push_back({invoice, r.integer(CKind), item, f, r.integer(CKardexValue)});
    });
    return rows;
}

// The figures of the invoices whose rows are read, for a price basis that
// shares the invoice's own amounts over its rows. With a goods item chosen
// the rows read are the item's only, and each invoice holding it is worked
// out whole: its own amounts are shared by the totals of all its rows.
QHash<qint64, StoredInvoiceFigures> invoicesOf(Database &db, const QString &headers, const QVariantMap &params,
                                               qint64 goods, QHash<qint64, StoredInvoiceFigures> withRows)
{
    if (goods <= 0)
        return InvoicePayable::finishedFigures(db, headerIds(headers), params, std::move(withRows));
    QVariantMap bound = params;
    bound.insert(u"goods"_s, goods);
    return InvoicePayable::figuresOf(db,
                                     headerIds(headers) + u" AND EXISTS (SELECT 1 FROM RowWorkOnStuff x "
                                                          "WHERE x.Id_Main = w.id AND x.Id_Stuff = :goods)"_s,
                                     bound);
}

} // namespace

DataSet GoodsProfit::run(ProcedureContext &c)
{
    QVariantMap params;
    const QString headers = headersOf(c, params);
    const int basis = int(c.int64(u"@ID4_TypeFee"_s));
    const qint64 saleKind = params.value(u"sale"_s).toLongLong();
    const qint64 returnKind = params.value(u"back"_s).toLongLong();
    const qint64 chosen = c.int64(u"@IDStuff_In"_s);
    const bool shares = basis >= 2;
    QHash<qint64, StoredInvoiceFigures> invoices;
    const std::vector<ProfitRow> rows =
        rowsOf(c.db(), headers, params, chosen, shares && chosen <= 0 ? &invoices : nullptr);
    if (shares)
        invoices = invoicesOf(c.db(), headers, params, chosen, std::move(invoices));

    std::map<qint64, Item> items;
    for (const ProfitRow &r : rows) {
        const qint64 amount = amountUnder(basis, r.figures, invoices.value(r.invoice));
        Item &item = items[r.goods];
        if (r.kind == kBuy)
            item.buy = plus(item.buy, amount);
        else if (r.kind == kReBuy)
            item.reBuy = plus(item.reBuy, amount);
        else if (r.kind == saleKind) {
            item.sale = plus(item.sale, amount);
            item.saleCost = plus(item.saleCost, r.cost);
        } else if (r.kind == returnKind) {
            item.reSale = plus(item.reSale, amount);
            item.reSaleCost = plus(item.reSaleCost, r.cost);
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
