// The bill-of-material report over a year of 10,000 bills of five
// components each (50,000 lines): the report's one call for the whole year,
// priced at the components' moving-average cost as of the range's end and
// at the bills' own prices (aim: under 500 ms). On SQLite and, with
// VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_bill_report
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_bill_report
#include "BenchDatabase.h"

#include "platform/data/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBills = 10000;
constexpr int kComponents = 5;
constexpr int kGoods = 1000;

void fill(bench::BenchDatabase &company)
{
    Database &db = company.db();
    const bool pg = company.postgres();
    const auto two = [pg](const QString &e) {
        return pg ? QStringLiteral("lpad(CAST(%1 AS TEXT), 2, '0')").arg(e)
                  : QStringLiteral("substr('0' || (%1), -2)").arg(e);
    };
    // Bill i is dated on day i mod 300 of the year and makes goods item
    // 2000 + i mod 100.
    const QString date = QStringLiteral("'1403/' || %1 || '/' || %2")
                             .arg(two(QStringLiteral("(i % 300) / 30 + 1")), two(QStringLiteral("(i % 300) % 30 + 1")));
    db.exec(QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff, DocDate, Fee, CostTime, ID_Input, YearsID, "
                           "Ts4StatusDoc) SELECT 2000 + i % 100, %1, 1000, 60, 67001, 1, 11 FROM (%2) AS n")
                .arg(date, bench::numbersQuery(db)),
            {{QStringLiteral("n"), kBills}});
    db.exec(QStringLiteral("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, ValueUnit01, Fee) "
                           "SELECT m.Id, 1 + (m.Id * %1 + c.i) % %2, 1 + (m.Id * %1 + c.i) % %2, 'part', 1.5, 200 "
                           "FROM MainMaterial4Stuff m CROSS JOIN (%3) AS c")
                .arg(kComponents)
                .arg(kGoods)
                .arg(bench::numbersQuery(db).replace(QStringLiteral(":n"), QString::number(kComponents))),
            {});
    if (pg)
        db.execDdl(QStringLiteral("ANALYZE"));
}

void measure(bool postgres)
{
    bench::BenchDatabase company(postgres, QStringLiteral("billreport"));
    QElapsedTimer timer;
    timer.start();
    fill(company);
    std::printf("%s: %d bills of %d components built in %lld ms\n", postgres ? "PostgreSQL" : "SQLite", kBills,
                kComponents, timer.elapsed());
    for (int feeType : {1, 0}) {
        timer.restart();
        const DataSet rows = company.connection().call(
            QStringLiteral("AV_MainRow_Material4Stuff"),
            {{QStringLiteral("@IDMain_In"), 0}, {QStringLiteral("@IDStuff4Main_In"), 0},
             {QStringLiteral("@IDStuff4Row_In"), 0}, {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
             {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/30")}, {QStringLiteral("@ID4_TypeFee"), feeType},
             {QStringLiteral("@IDInput_In"), 67001}, {QStringLiteral("@YearsID_In"), 1}});
        std::printf("  the year's report at %s: %d lines in %lld ms (aim: under 500 ms)\n",
                    feeType == 1 ? "average cost" : "the bills' prices", rows.RecordCount(), timer.elapsed());
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<bool> engines{false};
    if (!qEnvironmentVariableIsEmpty("VARDA_TEST_PG"))
        engines.push_back(true);
    else
        std::printf("VARDA_TEST_PG is not set: PostgreSQL is left out\n");
    for (bool postgres : engines)
        measure(postgres);
    return 0;
}
