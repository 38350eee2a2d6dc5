// The production reports over a year of 10,000 productions and 1,000,000
// stock movements (9,000 purchase and sale documents of 100 rows, and the
// productions' made and consumed rows, walked into the kardex): the cost of
// produced goods sold for all stores (aim: under 3 s), and the bill report
// over 10,000 bills of five components at stored and at average cost (aim:
// under 500 ms). On SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-bench --target bench_production_reports
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_production_reports
#include "BenchDatabase.h"

#include "platform/data/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kGoods = 1000;
constexpr int kMadeGoods = 100;      // goods 1 to 100 are made, the rest bought
constexpr int kDocuments = 9000;
constexpr int kRowsPerDocument = 100;
constexpr int kProductions = 10000;
constexpr int kComponents = 9;       // consumed rows of a production
constexpr int kBillRows = 5;

class ProductionCompany : public bench::BenchDatabase
{
public:
    explicit ProductionCompany(bool postgres) : BenchDatabase(postgres, QStringLiteral("production"))
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        m_connection->call(QStringLiteral("AU_UpDateRemainStuff"),
                           {{QStringLiteral("@IdStuff"), 0},
                            {QStringLiteral("@StartDate"), QStringLiteral("1300/01/01")},
                            {QStringLiteral("@EndDate"), QStringLiteral("1500/01/01")},
                            {QStringLiteral("@IdWorkStuff"), 0},
                            {QStringLiteral("@WhatUnit"), 0},
                            {QStringLiteral("@TS4_AVGFee"), 1},
                            {QStringLiteral("@YearsID_In"), 1}});
        const qint64 moves = m_db->scalar(QStringLiteral("SELECT COUNT(*) FROM StuffKardex")).toLongLong();
        std::printf("  company of %lld stock movements built and posted in %lld ms\n", moves, timer.elapsed());
    }

private:
    QString series(int n) const
    {
        return postgres() ? QStringLiteral("SELECT i FROM generate_series(1, %1) AS g(i)").arg(n)
                          : QStringLiteral("WITH RECURSIVE g(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM g "
                                           "WHERE i < %1) SELECT i FROM g")
                                .arg(n);
    }

    // Solar date of day index e (0 to 299) of the year.
    QString dateOf(const QString &e) const
    {
        const auto two = [this](const QString &v) {
            return postgres() ? QStringLiteral("lpad(CAST(%1 AS TEXT), 2, '0')").arg(v)
                              : QStringLiteral("substr('0' || (%1), -2)").arg(v);
        };
        return QStringLiteral("'1403/' || %1 || '/' || %2")
            .arg(two(QStringLiteral("(%1) / 30 + 1").arg(e)), two(QStringLiteral("(%1) - ((%1) / 30) * 30 + 1").arg(e)));
    }

    void exec(const QString &sql) { m_db->exec(sql); }

    void fill()
    {
        m_db->beginTransaction();
        exec(QStringLiteral("INSERT INTO Store (KeyNum, name, IDACC4CostSalary, IDACC4CostOverHead) VALUES "
                            "(1, 'one', 51, 52), (2, 'two', 53, 54)"));
        exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, code, CodeAnbar4Stuff01) "
                            "SELECT i, 'goods', i, i, 1 + i % 2 FROM (%1) AS n")
                 .arg(series(kGoods)));
        exec(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
                            "SELECT CASE WHEN i % 2 = 1 THEN 7 ELSE 6 END, %1, 1 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kDocuments)), series(kDocuments)));
        exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
                            "SELECT (i - 1) / %1 + 1, i % %2 + 1, 1 + i % 3, 1000 + i % 500 FROM (%3) AS n")
                 .arg(kRowsPerDocument)
                 .arg(kGoods)
                 .arg(series(kDocuments * kRowsPerDocument)));
        exec(QStringLiteral("INSERT INTO MainMaterial4Stuff (Id_Stuff, CostTime, ID_Input, YearsID, DocDate, Fee) "
                            "SELECT (i - 1) % %1 + 1, 60 + i % 120, 67001, 1, %2, 5000 FROM (%3) AS n")
                 .arg(kMadeGoods)
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kProductions)), series(kProductions)));
        exec(QStringLiteral("INSERT INTO RowMaterial4Stuff (Id_Main, Id_Stuff, Shakhes, StuffDesc, ValueUnit01, Fee, "
                            "Fee4Row) SELECT (i - 1) / %1 + 1, %2 + i % %3 + 1, i, 'part', 2, 1000, 2000 FROM (%4) AS n")
                 .arg(kBillRows)
                 .arg(kMadeGoods)
                 .arg(kGoods - kMadeGoods)
                 .arg(series(kProductions * kBillRows)));
        exec(QStringLiteral("INSERT INTO MainMadeStuff (ID_Input, DocDate, YearsID) SELECT 67002, %1, 1 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) * 300 / %1").arg(kProductions)), series(kProductions)));
        exec(QStringLiteral("INSERT INTO RowMadeStuff (Id_Main, Id_MainMaterial4Stuff, Id_Stuff, ValueUnit01, Fee, "
                            "Fee4Row, StoreKeyNum) SELECT i, i, (i - 1) % %1 + 1, 3, 5000, 15000, 1 + i % 2 "
                            "FROM (%2) AS n")
                 .arg(kMadeGoods)
                 .arg(series(kProductions)));
        exec(QStringLiteral("INSERT INTO RowSubMadeStuff (Id_RowMadeStuff, ID_MainMadeStuff, Id_Stuff, ValueUnit01, "
                            "Fee, Fee4Row) SELECT (i - 1) / %1 + 1, (i - 1) / %1 + 1, %2 + i % %3 + 1, 1, 1000, "
                            "1000 FROM (%4) AS n")
                 .arg(kComponents)
                 .arg(kMadeGoods)
                 .arg(kGoods - kMadeGoods)
                 .arg(series(kProductions * kComponents)));
        exec(QStringLiteral("INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc) SELECT %1, 1, 11 FROM (%2) AS n")
                 .arg(dateOf(QStringLiteral("(i - 1) % 300")), series(3000)));
        exec(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed) SELECT i, 51 + i % 4, 100000 FROM (%1) AS n")
                 .arg(series(3000)));
        m_db->commit();
        m_db->execDdl(QStringLiteral("ANALYZE"));
    }
};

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
    ProductionCompany company(postgres);
    const auto bills = [](int feeType) {
        return ProcParams{{QStringLiteral("@IDMain_In"), 0},       {QStringLiteral("@IDStuff4Main_In"), 0},
                          {QStringLiteral("@IDStuff4Row_In"), 0},   {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
                          {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
                          {QStringLiteral("@ID4_TypeFee"), feeType}, {QStringLiteral("@IDInput_In"), 67001},
                          {QStringLiteral("@YearsID_In"), 1}};
    };
    measure(company, "cost of produced goods sold, all stores", QStringLiteral("AV_MainRow_MadeStuffGroupFullWork"),
            {{QStringLiteral("@IDMain_In"), 0},
             {QStringLiteral("@PaperNum_In"), 0},
             {QStringLiteral("@IdMainMaterial4Stuff_In"), 0},
             {QStringLiteral("@IdStuff_In"), 0},
             {QStringLiteral("@DocDate01"), QStringLiteral("1403/01/01")},
             {QStringLiteral("@DocDate02"), QStringLiteral("1403/12/29")},
             {QStringLiteral("@ID4_TypeFee"), 1},
             {QStringLiteral("@IDInput_In"), 67002},
             {QStringLiteral("@YearsID_In"), 1}},
            3000);
    measure(company, "bill report of a year, stored prices", QStringLiteral("AV_MainRow_Material4Stuff"), bills(0), 500);
    measure(company, "bill report of a year, average cost", QStringLiteral("AV_MainRow_Material4Stuff"), bills(1), 500);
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
