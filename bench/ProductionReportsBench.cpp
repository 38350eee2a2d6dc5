// The production reports over a year of 10,000 productions and 1,000,000
// stock movements (9,000 purchase and sale documents of 100 rows, and the
// productions' made and consumed rows, walked into the kardex): the cost of
// produced goods sold for all stores (aim: under 3 s), the made goods of
// the year and their costs per made good (aim: under 500 ms each), and the
// bill report over 10,000 bills of five components at stored and at
// average cost (aim: under 500 ms). On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_production_reports
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_production_reports
#include "ProductionCompany.h"

#include "platform/data/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::ProductionCompany;

constexpr int kBillRows = 5;

double medianOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The median of five runs of a procedure, with the lines it answered.
void measure(ProductionCompany &company, const char *what, const QString &procedure, const ProcParams &params,
             double aim)
{
    std::vector<double> times;
    int lines = 0;
    for (int n = 0; n < 5; ++n) {
        QElapsedTimer timer;
        timer.start();
        lines = company.connection().call(procedure, params).RecordCount();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s %s: %d lines, median %7.1f ms (aim < %.0f ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", what, lines, medianOf(times), aim);
}

void measure(bool postgres)
{
    ProductionCompany company(postgres, QStringLiteral("production"), kBillRows);
    const auto bills = [](int feeType) {
        return ProcParams{{QStringLiteral("@IDMain_In"), 0},       {QStringLiteral("@IDStuff4Main_In"), 0},
                          {QStringLiteral("@IDStuff4Row_In"), 0},   {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
                          {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
                          {QStringLiteral("@ID4_TypeFee"), feeType}, {QStringLiteral("@IDInput_In"), 67001},
                          {QStringLiteral("@YearsID_In"), 1}};
    };
    const ProcParams year{{QStringLiteral("@IDMain_In"), 0},
                          {QStringLiteral("@PaperNum_In"), 0},
                          {QStringLiteral("@IdMainMaterial4Stuff_In"), 0},
                          {QStringLiteral("@IdStuff_In"), 0},
                          {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
                          {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
                          {QStringLiteral("@ID4_TypeFee"), 1},
                          {QStringLiteral("@IDInput_In"), 67002},
                          {QStringLiteral("@YearsID_In"), 1}};
    measure(company, "cost of produced goods sold, all stores", QStringLiteral("AV_MainRow_MadeStuffGroupFullWork"),
            year, 3000);
    measure(company, "made goods of a year", QStringLiteral("AV_MainRow_MadeStuff"), year, 500);
    measure(company, "made goods and their costs, all stores", QStringLiteral("AV_MainRow_MadeStuffGroup"), year, 500);
    measure(company, "bill report of a year, stored prices", QStringLiteral("AV_MainRow_Material4Stuff"), bills(0), 500);
    measure(company, "bill report of a year, average cost", QStringLiteral("AV_MainRow_Material4Stuff"), bills(1), 500);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, [](bool postgres) { measure(postgres); });
}
