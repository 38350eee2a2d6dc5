// The goods details report over 200,000 goods items of one store, each with
// its particulars and four price levels: the goods read as the report reads
// them and built as a tree in the grid (aim: under 2 s), then a switch of
// one of its filter groups over the loaded rows (aim: under 100 ms). On
// SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_goods_details
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_goods_details
#include "PricedGoods.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/widgets/DataGridModel.h"
#include "reports/goods/StuffDetailsRules.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kGoods = 200000;

ProcParams allGoods()
{
    return {{QStringLiteral("@IdStuff"), 0},       {QStringLiteral("@ShakhesStuff"), 0},
            {QStringLiteral("@SubStuff"), 0},      {QStringLiteral("@LvStuff"), 0},
            {QStringLiteral("@IdUpStuff"), 0},     {QStringLiteral("@ShowStore"), 1},
            {QStringLiteral("@VisableRow_In"), 1}, {QStringLiteral("@IDUser_In"), 1},
            {QStringLiteral("@RemainStuff_In"), 2}, {QStringLiteral("@YearsID_In"), 1},
            {QStringLiteral("@Ts4AVGFloat"), 0},   {QStringLiteral("@DateUse01"), QString()},
            {QStringLiteral("@DateUse02"), QString()}};
}

// Every other item has a barcode, every third a discount.
void fillParticulars(Database &db)
{
    db.exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, Barcode, DiscountCent) SELECT id, "
                           "CASE WHEN id % 2 = 0 THEN %1 ELSE '' END, id % 3 FROM MainStuff")
                .arg(db.dialect().intToText(QStringLiteral("id"))));
    bench::settle(db);
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

void measure(bool postgres)
{
    bench::BenchDatabase company(postgres, QStringLiteral("goodsdetails"));
    bench::fillPricedGoods(company.db(), kGoods);
    fillParticulars(company.db());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    QElapsedTimer timer;
    timer.start();
    MemoryTable table;
    const DataSet goods = company.connection().call(QStringLiteral("AV_MainStuff"), allGoods());
    const double procedure = msSince(timer);
    table.load(goods);
    const double loaded = msSince(timer);
    table.sortBy({{table.fieldIndex(QStringLiteral("code")), Qt::AscendingOrder}});
    const double sorted = msSince(timer);
    DataGridModel model;
    model.setTable(&table);
    model.setTreeFields(QStringLiteral("IdNew"), QStringLiteral("IDUp_New"), QStringLiteral("FullName"));
    const double read = msSince(timer);
    std::printf("  %-10s %d goods read and built as a tree: %7.1f ms (aim < 2000 ms)\n", engine, model.rowCount(),
                read);
    std::printf("  %-10s   of it the procedure %.1f ms, the table %.1f ms, the sort %.1f ms, the tree %.1f ms\n",
                engine, procedure, loaded - procedure, sorted - loaded, read - sorted);

    StuffDetailsRules::Choice choice;
    choice.of(StuffDetailsRules::Group::Discount) = StuffDetailsRules::Has::No;
    const int sub = table.fieldIndex(QStringLiteral("SubStuff"));
    const int discount = table.fieldIndex(QStringLiteral("DiscountCent"));
    timer.restart();
    table.setFilter([choice, sub, discount](const MemoryTable &t, int record) {
        StuffDetailsRules::Row row;
        row.subStuff = int(t.recordWhole(record, sub));
        row.discount = MemoryTable::realNumberOf(t.recordValue(record, discount));
        return StuffDetailsRules::keeps(choice, row);
    });
    std::printf("  %-10s a filter switch, %d rows kept: %7.1f ms (aim < 100 ms)\n", engine, model.rowCount(),
                msSince(timer));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, [](bool postgres) { measure(postgres); });
}
