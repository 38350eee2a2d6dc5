// The balance status of accounts over a company of 5,000 accounts (50 ledger
// accounts of 99 sub-accounts each) and 1,000,000 voucher rows on the
// sub-accounts: AV_StatusBedBes_Acc as rows and as a tree (aim: under 1 s
// each), then the side and amount filter over the loaded rows (aim: under
// 20 ms). Medians of several runs, on SQLite and, with VARDA_TEST_PG set,
// on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_balance_status
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_balance_status
#include "BenchCompany.h"
#include "BenchDatabase.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "reports/financial/BalanceStatusRules.h"

#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;
constexpr int kLedgers = 50;
constexpr int kSubAccounts = 99;
constexpr int kRows = 1000000;
constexpr int kVouchers = 1000;

void fill(Database &db)
{
    const QString numbers = u"("_s + numbersQuery(db) + u") g"_s;
    db.beginTransaction();
    db.exec(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30')"_s);
    db.exec(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, CodeAcc, nameacc, KeyNumGroup, Ts4StatusType) "
            "SELECT 0, 1, 2, 100 + g.i, 'کل', 1, 11 FROM "_s + numbers,
            {{u"n"_s, kLedgers}});
    db.exec(u"INSERT INTO MainAcc (ID_Up, Lv_Acc, SubAcc, CodeAcc, nameacc, KeyNumGroup, Ts4StatusType) "
            "SELECT p.id, 2, 1, p.CodeAcc * 1000 + g.i, 'معین', 1, 11 FROM MainAcc p CROSS JOIN "_s
                + numbers + u" WHERE p.Lv_Acc = 1"_s,
            {{u"n"_s, kSubAccounts}});
    db.exec(u"INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, Explanation) "
            "SELECT '1403/05/10', 1, 11, 'سند' FROM "_s + numbers,
            {{u"n"_s, kVouchers}});
    const qint64 first = db.scalar(u"SELECT MIN(id) FROM MainAcc WHERE Lv_Acc = 2"_s).toLongLong();
    const qint64 voucher = db.scalar(u"SELECT MIN(id) FROM MainDoc"_s).toLongLong();
    db.exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
            "SELECT :v + g.i % :vouchers, :a + g.i % :accounts, 'ردیف', (g.i % 2) * (500 + g.i % 7), "
            "(1 - g.i % 2) * 500 FROM "_s + numbers,
            {{u"n"_s, kRows},
             {u"v"_s, voucher},
             {u"vouchers"_s, kVouchers},
             {u"a"_s, first},
             {u"accounts"_s, kLedgers * kSubAccounts}});
    db.commit();
    settle(db);
}

ProcParams statusOf(int view)
{
    return {{u"@Id_AccUp"_s, QString()},        {u"@LvAcc"_s, 0},
            {u"@StartDate"_s, u"1403/01/01"_s}, {u"@EndDate"_s, u"1403/12/30"_s},
            {u"@IDAcc_WorkWithAcc"_s, 0},       {u"@TS4Acc_WithSub"_s, view},
            {u"@VisableRow_In"_s, 0},           {u"@YearsID_In"_s, 1}};
}

DataSet timeCall(BenchDatabase &company, const char *name, int view)
{
    std::vector<double> times;
    DataSet read;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        read = company.connection().call(u"AV_StatusBedBes_Acc"_s, statusOf(view));
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s %-32s: median %7.1f ms, %lld rows (aim < 1000 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", name, medianOf(times),
                static_cast<long long>(read.allRows().size()));
    return read;
}

void timeFilter(bool postgres, const DataSet &rows)
{
    MemoryTable table;
    table.load(rows);
    const int bed = table.fieldIndex(u"Bed_Status"_s);
    const int bes = table.fieldIndex(u"Bes_Status"_s);
    const BalanceStatusRules::Filter filter{BalanceStatusRules::Side::Debit, true, 100000, 0};
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        table.clearFilter();
        table.setFilter([filter, bed, bes](const MemoryTable &t, int record) {
            return BalanceStatusRules::keeps(filter, t.recordWhole(record, bed), t.recordWhole(record, bes));
        });
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s %-32s: median %7.1f ms, %d rows kept (aim < 20 ms)\n", postgres ? "PostgreSQL" : "SQLite",
                "side and amount filter", medianOf(times), table.RecordCount());
}

void measure(bool postgres)
{
    BenchDatabase company(postgres, u"status"_s);
    std::printf("  filling %d accounts and %d voucher rows ...\n", kLedgers * (kSubAccounts + 1), kRows);
    fill(company.db());
    const DataSet rows = timeCall(company, "balance status as rows", 1);
    timeCall(company, "balance status as a tree", 0);
    timeFilter(postgres, rows);
}

} // namespace

int main(int argc, char **argv)
{
    return runOnEngines(argc, argv, measure);
}
