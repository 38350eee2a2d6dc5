// The cheque reports over 200,000 received cheques of 2,000 payers, spread
// over the year's receipt and due dates and the six statuses: the report by
// status for the whole year (aim: under 300 ms) and the cheques due on one
// day as the cheques of the day ask for them (aim: under 100 ms).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_cheque_reports
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cheque_reports
#include "BenchCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kCheques = 200'000;
constexpr int kPayers = 2'000;

// One cheque per document, received and due on any day of the year, in
// any of the six statuses and three types.
void fillCheques(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    const auto day = [&text](const char *month, const char *dayOfMonth) {
        return QStringLiteral("'1403/' || %1 || '/' || %2")
            .arg(text(QString::fromLatin1(month)), text(QString::fromLatin1(dayOfMonth)));
    };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kPayers}});
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 3, 1 + i % %1, %2, 1 "
                           "FROM (%3) AS n")
                .arg(kPayers)
                .arg(day("(10 + i % 3)", "(10 + i % 18)"), numbers),
            {{QStringLiteral("n"), kCheques}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, AccDesc, ChekNumber, ChekAccNumber, Fee, "
                           "CommericalType, Id_Status, YearsID) SELECT i, %1, 'ملت', %2, %2, 1000000 + i % 7000 * 1000, "
                           "1 + i % 3, 1 + i % 6, 1 FROM (%3) AS n")
                .arg(day("(10 + i % 12 / 4)", "(10 + i / 7 % 20)"), text(QStringLiteral("(5000000 + i)")), numbers),
            {{QStringLiteral("n"), kCheques}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

ProcParams reportParams(int status, const QString &doc01, const QString &doc02,
                        const QString &work01, const QString &work02)
{
    return {{QStringLiteral("@Mn_IdAcc"), 0},         {QStringLiteral("@Row_IdAcc"), 0},
            {QStringLiteral("@Mn_IdTafsili"), 0},     {QStringLiteral("@Row_IdTafsili"), 0},
            {QStringLiteral("@DocDate01"), doc01},    {QStringLiteral("@DocDate02"), doc02},
            {QStringLiteral("@WorkDate01"), work01},  {QStringLiteral("@WorkDate02"), work02},
            {QStringLiteral("@IdStatus"), status},    {QStringLiteral("@IDInput"), 3},
            {QStringLiteral("@InpUnit_Code_In"), 0},  {QStringLiteral("@Id_InpUnit_In"), 0},
            {QStringLiteral("@YearsID_In"), 1},       {QStringLiteral("@CommericalType_In"), 0}};
}

// The median of seven runs of the call, rows loaded as a grid would show
// them; the row count of the last run goes to `rows`.
double timed(const std::function<DataSet()> &call, int &rows)
{
    std::vector<double> runs;
    MemoryTable table;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer q;
        q.start();
        table.load(call());
        runs.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    rows = table.RecordCount();
    return bench::medianOf(runs);
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 0);
    QElapsedTimer t;
    t.start();
    fillCheques(company.db());
    std::printf("  %lld cheques added in %lld ms\n", kCheques, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    const QString group = QStringLiteral("AV_ViewGroupAllDetailOfChek");
    const QString list = QStringLiteral("AV_ViewAllDetailOfChek");

    int rows = 0;
    double ms = timed([&] { return company.connection().call(group, reportParams(10, QStringLiteral("1403/01/01"),
                                                                                  QStringLiteral("1403/12/30"), {}, {})); },
                      rows);
    std::printf("  %-10s by status, every status over the year: median %.1f ms for %d lines (aim 300)\n", engine, ms,
                rows);
    ms = timed([&] { return company.connection().call(group, reportParams(1, QStringLiteral("1403/01/01"),
                                                                           QStringLiteral("1403/12/30"), {}, {})); },
               rows);
    std::printf("  %-10s by status, with the cash box over the year: median %.1f ms for %d lines (aim 300)\n",
                engine, ms, rows);
    ms = timed([&] { return company.connection().call(list, reportParams(1, {}, {}, QStringLiteral("1403/11/15"),
                                                                          QStringLiteral("1403/11/15"))); },
               rows);
    std::printf("  %-10s cheques of the day: median %.1f ms for %d cheques (aim 100)\n", engine, ms, rows);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnBothEngines(argc, argv, run);
}
