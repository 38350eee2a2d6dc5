// The cheque books of a detail-account company: 500,000 leaves of 50 banks
// under the one ledger account of the banks, 10,000 a bank. Reading one
// bank's leaves in hand, as a new paid-cheque document builds its lines from
// them, and building those lines in the document's grid table (aim: under
// 50 ms), and the used-serial test of a new book of 50
// serials over every bank (aim: under 10 ms). SQLite, or PostgreSQL with
// VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_detail_check_books
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_detail_check_books
#include "BenchCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/PaidEntryRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kLeaves = 500'000;
constexpr qint64 kLeavesPerBank = 10'000;
constexpr qint64 kBanksAccount = 900'001;
constexpr qint64 kBank = 17;   // the detail account of the bank measured

void fillLeaves(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc, Ts4Tafsili) "
                           "VALUES (:a, 1201, 1201, 'بانک ها', 11)"),
            {{QStringLiteral("a"), kBanksAccount}});
    db.exec(QStringLiteral("INSERT INTO MainTafsili (ID, shakhes, nameacc) SELECT i, i, 'بانک' FROM (%1) AS n")
                .arg(numbers),
            {{QStringLiteral("n"), kLeaves / kLeavesPerBank}});
    // One leaf in twenty is void.
    db.exec(QStringLiteral("INSERT INTO CheckBook (Id_Acc, IDTafsili, SerialCheck, CheckBookStatus, WorkDate) "
                           "SELECT :a, 1 + (i - 1) / %1, %2, CASE WHEN i % 20 = 0 THEN 13 ELSE 11 END, '1403/05/01' "
                           "FROM (%3) AS n")
                .arg(kLeavesPerBank)
                .arg(db.dialect().intToText(QStringLiteral("(1000000 + i)")), numbers),
            {{QStringLiteral("n"), kLeaves}, {QStringLiteral("a"), kBanksAccount}});
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

void run(bool postgres)
{
    bench::BenchDatabase company(postgres, QStringLiteral("check_books"));
    QElapsedTimer t;
    t.start();
    fillLeaves(company.db());
    std::printf("  %lld leaves added in %lld ms\n", kLeaves, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";

    std::vector<double> reads, calls;
    int usable = 0;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer q;
        q.start();
        MemoryTable leaves;
        const DataSet answer = company.connection().call(
            QStringLiteral("ACAv_CheckBook"),
            {{QStringLiteral("@IdAcc_In"), kBanksAccount}, {QStringLiteral("@IDTafsili_In"), kBank},
             {QStringLiteral("@IdSource_In"), 0}, {QStringLiteral("@IdStatus_In"), 5},
             {QStringLiteral("@IdWork"), 1470}});
        calls.push_back(double(q.nsecsElapsed()) / 1e6);
        leaves.load(answer);
        const int status = leaves.fieldIndex(QStringLiteral("CheckBookStatus"));
        usable = 0;
        for (int r = 0; r < leaves.RecordCount(); ++r)
            usable += leaves.valueAt(r, status).toInt() == CheckBookSheets::kUsable ? 1 : 0;
        reads.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s a bank's leaves in hand, %d usable of %lld: median %.1f ms, of which the procedure "
                "%.1f ms (aim 50)\n",
                engine, usable, kLeavesPerBank, bench::medianOf(reads), bench::medianOf(calls));

    // A new paid-cheque document: its empty grid table, the bank's leaves
    // and one line per usable leaf.
    std::vector<double> builds;
    int lines = 0;
    for (int i = 0; i < 7; ++i) {
        QElapsedTimer q;
        q.start();
        MemoryTable rows;
        rows.load(company.connection().call(
            QStringLiteral("AC_ConfigChekLv01"),
            {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@IdInpUnit"), 0},
             {QStringLiteral("@IDRow_4Sel"), QString()}, {QStringLiteral("@YearsID_In"), 1}}));
        const DataSet answer = company.connection().call(
            QStringLiteral("ACAv_CheckBook"),
            {{QStringLiteral("@IdAcc_In"), kBanksAccount}, {QStringLiteral("@IDTafsili_In"), kBank},
             {QStringLiteral("@IdSource_In"), 0}, {QStringLiteral("@IdStatus_In"), 5},
             {QStringLiteral("@IdWork"), 1470}});
        lines = PaidEntryRows(rows).fillFromSheets(answer, 0, 1);
        builds.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s a new document's %d lines built: median %.1f ms (aim 50)\n", engine, lines,
                bench::medianOf(builds));

    CheckBookSheets sheets(company.db(), company.connection(), bench::kUser, [](quint16) { return true; });
    std::vector<double> tests;
    int found = 0;
    for (int i = 0; i < 21; ++i) {
        // Alternately a range past every book and one inside a bank's book.
        const CheckBookSheets::Range range{i % 2 == 0 ? 2'000'000 + i * 50 : 1'000'000 + i * 1000, 50};
        QElapsedTimer q;
        q.start();
        found += sheets.usedSerial(range).has_value() ? 1 : 0;
        tests.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s used-serial test of 50 serials: median %.2f ms, worst %.2f ms (aim 10); %d of 21 used\n",
                engine, bench::medianOf(tests), *std::max_element(tests.begin(), tests.end()), found);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
