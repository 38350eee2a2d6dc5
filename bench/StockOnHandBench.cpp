// Stock on hand over a store of 200,000 goods items and 1,000,000 stock
// movements (ManyGoodsStore.h), as the report shows it: AV_RemainStuffInStore
// for the store at the year's end, each row's values worked out and the rows
// put in the report table, the grid's footers summed (aim: under 1.5 s, at
// the invoice price basis; price basis 2, net of the rows' discounts, which
// walks the kardex again, is printed beside it); then a switch of the stock-sign
// filter over the rows loaded, footers summed again (aim: under 50 ms). On
// SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_stock_on_hand
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_stock_on_hand
#include "BenchCompany.h"
#include "ManyGoodsStore.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/StockRowRules.h"
#include "reports/goods/StockValueFigures.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using bench::ManyGoodsStore;
using bench::medianOf;
using Sign = StockRowRules::Sign;

constexpr int kRuns = 3;
constexpr int kNetOfDiscount = 2;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// The columns the report's grid sums.
QList<GridColumn> summedColumns()
{
    QList<GridColumn> out;
    for (const char *field : {"FirstStoreUnit02", "ValuesUnit02_InDate", "FirstStoreUnit01", "ValuesUnit01_InDate",
                              "AllFeeRow", "AllLastFeeBuy", "AllFeeLv01", "AllFeeLv02"}) {
        GridColumn c;
        c.FieldName = QString::fromLatin1(field);
        c.FooterKind = GridColumn::Footer::Sum;
        out << c;
    }
    return out;
}

void sumFooters(const DataGridModel &model)
{
    for (int c = 0; c < model.columnCount(); ++c)
        (void)model.footerValue(c);
}

void filterBySign(MemoryTable &table, Sign sign)
{
    const int subStuff = table.fieldIndex(QStringLiteral("SubStuff"));
    const int stock = table.fieldIndex(QStringLiteral("ValuesUnit01_InDate"));
    table.setFilter([sign, subStuff, stock](const MemoryTable &t, int record) {
        return StockRowRules::keeps(sign, int(t.recordWhole(record, subStuff)),
                                    MemoryTable::realNumberOf(t.recordValue(record, stock)));
    });
}

void measure(ManyGoodsStore &company, int priceBasis, const char *basis, bool withFilter)
{
    ProcParams params = ManyGoodsStore::storeParams(QStringLiteral("1403/01/01"), 0);
    params.set(QStringLiteral("@ID4_TypeFee"), priceBasis);
    const char *engine = company.postgres() ? "PostgreSQL" : "SQLite";
    std::vector<double> reads, switches;
    int rows = 0;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        MemoryTable table;
        table.load(StockValueFigures::withFigures(company.connection().call(QStringLiteral("AV_RemainStuffInStore"), params)));
        DataGridModel model;
        model.setColumns(summedColumns());
        model.setTable(&table);
        sumFooters(model);
        reads.push_back(msSince(timer));
        rows = model.rowCount();
        if (!withFilter)
            continue;
        for (Sign sign : {Sign::UpZero, Sign::DownZero, Sign::Zero, Sign::All}) {
            timer.restart();
            filterBySign(table, sign);
            sumFooters(model);
            switches.push_back(msSince(timer));
            if (n == 0)
                std::printf("  %-10s   stock-sign filter %d keeps %d rows\n", engine, int(sign), model.rowCount());
        }
    }
    std::printf("  %-10s stock on hand, %s: %d rows, median %7.1f ms (aim < 1500 ms)\n", engine, basis, rows,
                medianOf(reads));
    if (withFilter)
        std::printf("  %-10s   stock-sign filter switch: median %6.1f ms (aim < 50 ms)\n", engine, medianOf(switches));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, [](bool postgres) {
        ManyGoodsStore company(postgres, QStringLiteral("stockonhand"));
        measure(company, 1, "price basis 1", true);
        measure(company, kNetOfDiscount, "price basis 2", false);
    });
}
