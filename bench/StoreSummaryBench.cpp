// The store summaries over a store of 200,000 goods items and 1,000,000
// stock movements (ManyGoodsStore.h): goods movement and cost of goods sold
// (AV_RepSumAnyValuedFeeInWorkStore) and its netted twin
// (AV_RepSumAnyValuedFeeInWorkStorePure), each read into a report table
// (aim: under 2 s), then the moved-only filter on the rows loaded (aim:
// under 50 ms); and the goods outside their limits as the login step asks
// for them. On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_store_summary
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_store_summary
#include "BenchCompany.h"
#include "ManyGoodsStore.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::ManyGoodsStore;
using bench::medianOf;

constexpr int kRuns = 3;

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// A summary read into a report table, then its moved-only filter; the
// range opens in the sixth month, so part of the goods moved only before.
void measureSummary(ManyGoodsStore &company, const QString &procedure)
{
    std::vector<double> reads, filters;
    qsizetype rows = 0, moved = 0;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        MemoryTable table;
        table.load(company.connection().call(procedure, ManyGoodsStore::storeParams(QStringLiteral("1403/06/01"), 1)));
        reads.push_back(msSince(timer));
        rows = table.RecordCount();
        timer.restart();
        const int field = table.fieldIndex(QStringLiteral("SumAllWorkStuff"));
        table.setFilter([field](const MemoryTable &t, int record) {
            return MemoryTable::realNumberOf(t.recordValue(record, field)) != 0;
        });
        moved = table.RecordCount();
        filters.push_back(msSince(timer));
        table.clearFilter();
    }
    const char *engine = company.postgres() ? "PostgreSQL" : "SQLite";
    std::printf("  %-10s %s: %lld rows, median %7.1f ms (aim < 2000 ms)\n", engine, qPrintable(procedure),
                qint64(rows), medianOf(reads));
    std::printf("  %-10s   moved-only filter: %lld rows kept, median %6.1f ms (aim < 50 ms)\n", engine, qint64(moved),
                medianOf(filters));
}

void measureLimits(ManyGoodsStore &company)
{
    ProcParams params = ManyGoodsStore::storeParams(QString(), 1);
    params.set(QStringLiteral("@IdUpStuff"), 0);
    params.set(QStringLiteral("@EndDate"), QString());
    std::vector<double> reads;
    qsizetype rows = 0;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        rows = company.connection().call(QStringLiteral("AV_RemainOnlyStorStuff"), params).RecordCount();
        reads.push_back(msSince(timer));
    }
    std::printf("  %-10s goods outside their limits at login: %lld rows, median %7.1f ms\n",
                company.postgres() ? "PostgreSQL" : "SQLite", qint64(rows), medianOf(reads));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, [](bool postgres) {
        ManyGoodsStore company(postgres, QStringLiteral("summary"));
        measureSummary(company, QStringLiteral("AV_RepSumAnyValuedFeeInWorkStore"));
        measureSummary(company, QStringLiteral("AV_RepSumAnyValuedFeeInWorkStorePure"));
        measureLimits(company);
    });
}
