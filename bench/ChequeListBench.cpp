// The received and paid cheque lists over 1,000,000 cheque lines (half
// received, half paid, each in its own document) and 2,000,000 operation
// lines spread over 200,000 operation documents: a three-month received
// list and a three-month paid list, every status, with the period's status
// column (aim: under 1 s each).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_cheque_lists
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cheque_lists
#include "BenchCompany.h"

#include "database/procedures/cheques/ChequeMovements.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

namespace {

constexpr qint64 kCheques = 1'000'000;
constexpr qint64 kOperations = 200'000;
constexpr qint64 kMovements = 2'000'000;
constexpr int kAccounts = 2'000;

void fillCheques(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    // month: 101 to 112, of which the last two digits are written.
    const auto day = [&text](const char *month, const char *dayOfMonth) {
        return QStringLiteral("'1403/' || substr(%1, 2, 2) || '/' || %2")
            .arg(text(QString::fromLatin1(month)), text(QString::fromLatin1(dayOfMonth)));
    };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT i, 100000 + i, 100000 + i, "
                           "'طرف ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kAccounts}});
    // Odd documents received, even ones paid, on any day of the year.
    db.exec(QStringLiteral("INSERT INTO MainChek (id, ID_Input, Id_Acc, DocDate, YearsID) SELECT i, 2 + i % 2, "
                           "1 + i % %1, %2, 1 FROM (%3) AS n")
                .arg(kAccounts)
                .arg(day("(101 + i / 2 % 12)", "(10 + i % 18)"), numbers),
            {{QStringLiteral("n"), kCheques}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, Id_Acc, WorkDate, AccDesc, ChekNumber, ChekAccNumber, "
                           "Fee, CommericalType, Id_Status, YearsID) SELECT i, 1 + i % 997, %1, 'ملت', %2, %2, "
                           "1000000 + i % 7000 * 1000, 1 + i % 3, 1 + i % 6, 1 FROM (%3) AS n")
                .arg(day("(101 + (i + 1) % 12)", "(10 + i / 7 % 20)"), text(QStringLiteral("(5000000 + i)")), numbers),
            {{QStringLiteral("n"), kCheques}});
    db.exec(QStringLiteral("INSERT INTO MainChek (id, ID_Input, Id_Acc, DocDate, YearsID, ID_Doc) SELECT %1 + i, "
                           "32 + i % 5, 1 + i % %2, %3, 1, i FROM (%4) AS n")
                .arg(kCheques)
                .arg(kAccounts)
                .arg(day("(101 + i % 12)", "(10 + i % 18)"), numbers),
            {{QStringLiteral("n"), kOperations}});
    db.exec(QStringLiteral("INSERT INTO RowChekLv02 (Id_Main, Id_Source, DocDate, YearsID) SELECT %1 + 1 + i % %2, "
                           "1 + i % %3, '1403/11/01', 1 FROM (%4) AS n")
                .arg(kCheques)
                .arg(kOperations)
                .arg(kCheques)
                .arg(numbers),
            {{QStringLiteral("n"), kMovements}});
    // Each line keeps its latest operation as the program's own writes
    // would have left it.
    ChequeMovements::recountAll(db);
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

ProcParams listParams(int side, const QString &from, const QString &to)
{
    return {{QStringLiteral("@Mn_IdAcc"), 0},         {QStringLiteral("@Row_IdAcc"), 0},
            {QStringLiteral("@Mn_IdTafsili"), 0},     {QStringLiteral("@Row_IdTafsili"), 0},
            {QStringLiteral("@DocDate01"), from},     {QStringLiteral("@DocDate02"), to},
            {QStringLiteral("@WorkDate01"), QString()}, {QStringLiteral("@WorkDate02"), QString()},
            {QStringLiteral("@IdStatus"), 10},        {QStringLiteral("@IDInput"), side},
            {QStringLiteral("@InpUnit_Code_In"), 0},  {QStringLiteral("@Id_InpUnit_In"), 0},
            {QStringLiteral("@YearsID_In"), 1},       {QStringLiteral("@CommericalType_In"), 0}};
}

// The median of five runs, rows loaded as the grid shows them.
double timed(const std::function<DataSet()> &call, int &rows)
{
    std::vector<double> runs;
    MemoryTable table;
    for (int i = 0; i < 5; ++i) {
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
    std::printf("  %lld cheque lines and %lld operation lines added in %lld ms\n", kCheques, kMovements, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    // The lists read their own columns; the whole view, which other forms
    // read, is timed beside them.
    const struct
    {
        const char *procedure;
        const char *what;
    } reads[] = {{"AV_ViewAllDetailOfChek_Lists", "the list's columns"},
                 {"AV_ViewAllDetailOfChek", "every column"}};
    int rows = 0;
    for (const auto &read : reads) {
        for (int side : {3, 2}) {
            const double ms = timed(
                [&] {
                    return company.connection().call(QString::fromLatin1(read.procedure),
                                                     listParams(side, QStringLiteral("1403/10/01"),
                                                                QStringLiteral("1403/12/30")));
                },
                rows);
            std::printf("  %-10s %s cheques of three months, %s: median %.1f ms for %d cheques (aim 1000)\n",
                        engine, side == 3 ? "received" : "paid", read.what, ms, rows);
        }
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnBothEngines(argc, argv, run);
}
