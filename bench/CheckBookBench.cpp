// Cheque books in a company of 200,000 paid cheques: the leaves of a bank
// with 20,000 leaves, each with the cheque written on it (aim: under
// 200 ms), and a new paid document's grid of the bank's usable leaves
// (aim: under 100 ms). SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_check_books
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_check_books
#include "BenchCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "treasury/cheques/CheckBookSheets.h"
#include "treasury/cheques/PaidEntryRows.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kCheques = 200'000;
constexpr int kBanks = 10;
constexpr qint64 kSheetsPerBank = 20'000;
constexpr qint64 kBankBase = 900'000;
constexpr qint64 kNotesPayable = 800'001;
constexpr int kRuns = 7;
// The leaf list of the cheque-book procedure, and its usable leaves.
constexpr int kLeafList = 1470;
constexpr int kFreeLeaves = 5;

// Ten banks of 20,000 leaves each; half the paid cheques written on the
// first 10,000 leaves of every bank, so each bank has as many leaves left,
// the other half written by hand (on no leaf).
void fillBooks(Database &db)
{
    const QString numbers = bench::numbersQuery(db);
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    db.beginTransaction();
    db.exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT :base + i, 1200 + i, "
                           "1200 + i, 'بانک ' || %1 FROM (%2) AS n")
                .arg(text(QStringLiteral("i")), numbers),
            {{QStringLiteral("n"), kBanks}, {QStringLiteral("base"), kBankBase}});
    const qint64 sheets = kBanks * kSheetsPerBank;
    db.exec(QStringLiteral("INSERT INTO CheckBook (Id_Acc, SerialCheck, CheckBookStatus, WorkDate) SELECT :base + 1 "
                           "+ (i - 1) / %1, %2, 11, '1403/01/05' FROM (%3) AS n")
                .arg(kSheetsPerBank)
                .arg(text(QStringLiteral("(7000000 + i)")), numbers),
            {{QStringLiteral("n"), sheets}, {QStringLiteral("base"), kBankBase}});
    db.exec(QStringLiteral("INSERT INTO MainChek (ID_Input, Id_Acc, DocDate, YearsID) SELECT 2, :base + 1 + (i - 1) "
                           "% %1, '1403/' || %2 || '/' || %3, 1 FROM (%4) AS n")
                .arg(kBanks)
                .arg(text(QStringLiteral("(10 + i % 3)")), text(QStringLiteral("(10 + i % 18)")), numbers),
            {{QStringLiteral("n"), kCheques}, {QStringLiteral("base"), kBankBase}});
    // Cheque i of the first half sits on leaf (i - 1) / 10 of its bank
    // (i - 1) % 10, the bank its header names.
    db.exec(QStringLiteral("INSERT INTO RowChekLv01 (Id_Main, WorkDate, AccDesc, ChekNumber, ChekAccNumber, Fee, "
                           "CommericalType, Id_Status, Id_AccLast, IdCheckBook, YearsID) SELECT i, '1403/11/10', "
                           "'بانک', %1, %1, 1000000 + i % 7000 * 1000, 1, 1, :notes, CASE WHEN i <= :half THEN "
                           "((i - 1) % %2) * %3 + (i - 1) / %2 + 1 ELSE 0 END, 1 FROM (%4) AS n")
                .arg(text(QStringLiteral("(7000000 + i)")))
                .arg(kBanks)
                .arg(kSheetsPerBank)
                .arg(numbers),
            {{QStringLiteral("n"), kCheques}, {QStringLiteral("notes"), kNotesPayable},
             {QStringLiteral("half"), kCheques / 2}});
    db.exec(QStringLiteral("UPDATE CheckBook SET IdMain4MainCheck = (SELECT r.Id_Main FROM RowChekLv01 r WHERE "
                           "r.IdCheckBook = CheckBook.Id) WHERE Id IN (SELECT IdCheckBook FROM RowChekLv01)"));
    db.commit();
    db.execDdl(QStringLiteral("ANALYZE"));
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 200'000);
    QElapsedTimer t;
    t.start();
    fillBooks(company.db());
    std::printf("  %d banks of %lld leaves and %lld paid cheques added in %lld ms\n", kBanks, kSheetsPerBank,
                kCheques, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    const qint64 bank = kBankBase + 3;

    CheckBookSheets books(company.db(), company.connection(), bench::kUser, [](quint16) { return true; });
    std::vector<double> lists;
    int listed = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer q;
        q.start();
        MemoryTable leaves;
        leaves.load(books.list(bank));
        lists.push_back(double(q.nsecsElapsed()) / 1e6);
        listed = leaves.RecordCount();
    }
    std::printf("  %-10s leaves of one bank with their cheques (%d listed): median %.1f ms (aim 200)\n", engine,
                listed, bench::medianOf(lists));

    std::vector<double> grids;
    int filled = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer q;
        q.start();
        MemoryTable rows;
        rows.load(company.connection().call(
            QStringLiteral("AC_ConfigChekLv01"),
            {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@IdInpUnit"), 0},
             {QStringLiteral("@IDRow_4Sel"), QString()}, {QStringLiteral("@YearsID_In"), 1}}));
        const DataSet free = company.connection().call(
            QStringLiteral("ACAv_CheckBook"),
            {{QStringLiteral("@IdAcc_In"), bank}, {QStringLiteral("@IDTafsili_In"), 0},
             {QStringLiteral("@IdSource_In"), 0}, {QStringLiteral("@IdStatus_In"), kFreeLeaves},
             {QStringLiteral("@IdWork"), kLeafList}});
        filled = PaidEntryRows(rows).fillFromSheets(free, kNotesPayable, 1);
        grids.push_back(double(q.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s a new paid document's grid of %d usable leaves: median %.1f ms (aim 100)\n", engine, filled,
                bench::medianOf(grids));
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
