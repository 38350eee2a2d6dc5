// The store summaries over a store of 200,000 goods items and 1,000,000
// stock movements (10,000 purchase and sale documents of 100 rows, the
// kardex posted): goods movement and cost of goods sold
// (AV_RepSumAnyValuedFeeInWorkStore) and its netted twin
// (AV_RepSumAnyValuedFeeInWorkStorePure), each read into a report table
// (aim: under 2 s), then the moved-only filter on the rows loaded (aim:
// under 50 ms); and the goods outside their limits as the login step asks
// for them. On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_store_summary
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_store_summary
#include "BenchDatabase.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGoods = 200000;
constexpr int kDocuments = 10000;
constexpr int kRowsPerDocument = 100;
constexpr int kRuns = 3;
// Every tenth goods item has a minimum of stock it falls below.
constexpr int kLimitedEvery = 10;

class SummaryCompany : public bench::BenchDatabase
{
public:
    explicit SummaryCompany(bool postgres) : BenchDatabase(postgres, QStringLiteral("summary")) {}

    // Document d is a purchase (odd) or a sale (even) dated into the first
    // ten months; row i moves goods item i × 7 mod 200,000 + 1, so every
    // item moves five times.
    void fill()
    {
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01, SubStuff, "
                                  "Lv_Stuff) SELECT i, 'goods', i, i, 1, 1, 3 FROM (%1) AS n")
                       .arg(series(kGoods)));
        m_db->exec(QStringLiteral("INSERT INTO DetailStuff (Id_Stuff, MinStoreUnit01) SELECT i, 1000 FROM (%1) AS n "
                                  "WHERE i %% %2 = 0")
                       .arg(series(kGoods))
                       .arg(kLimitedEvery)
                       .replace(QStringLiteral("%%"), QStringLiteral("%")));
        m_db->exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                                  "SELECT CASE WHEN i %% 2 = 1 THEN 7 ELSE 6 END, %1, 1 FROM (%2) AS n")
                       .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)))
                       .arg(series(kDocuments))
                       .replace(QStringLiteral("%%"), QStringLiteral("%")));
        m_db->exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                                  "SELECT (i - 1) / %1 + 1, (i * 7) %% %2 + 1, 1 + i %% 3, 1000 + i %% 500 "
                                  "FROM (%3) AS n")
                       .arg(kRowsPerDocument)
                       .arg(kGoods)
                       .arg(series(kDocuments * kRowsPerDocument))
                       .replace(QStringLiteral("%%"), QStringLiteral("%")));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (1, 'one', 1, 1)"));
        m_db->commit();
        bench::settle(*m_db);
    }
};

ProcParams storeParams(const QString &start)
{
    return {{QStringLiteral("@SubStuff"), 1},
            {QStringLiteral("@LvStuff"), 0},
            {QStringLiteral("@IdUpStuff"), 1},
            {QStringLiteral("@StartDate"), start},
            {QStringLiteral("@EndDate"), QStringLiteral("1403/12/29")},
            {QStringLiteral("@ID4_TypeFee"), 1},
            {QStringLiteral("@VisableRow_In"), 1},
            {QStringLiteral("@YearsID_In"), 1}};
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// A summary read into a report table, then its moved-only filter; the
// range opens in the sixth month, so part of the goods moved only before.
void measureSummary(SummaryCompany &company, const QString &procedure)
{
    std::vector<double> reads, filters;
    qsizetype rows = 0, moved = 0;
    for (int n = 0; n < kRuns; ++n) {
        QElapsedTimer timer;
        timer.start();
        MemoryTable table;
        table.load(company.connection().call(procedure, storeParams(QStringLiteral("1403/06/01"))));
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

void measureLimits(SummaryCompany &company)
{
    ProcParams params = storeParams(QString());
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
        SummaryCompany company(postgres);
        QElapsedTimer timer;
        timer.start();
        company.fill();
        company.recomputeStock();
        std::printf("  %d goods and %d stock movements made and posted in %lld ms\n", kGoods,
                    kDocuments * kRowsPerDocument, timer.elapsed());
        measureSummary(company, QStringLiteral("AV_RepSumAnyValuedFeeInWorkStore"));
        measureSummary(company, QStringLiteral("AV_RepSumAnyValuedFeeInWorkStorePure"));
        measureLimits(company);
    });
}
