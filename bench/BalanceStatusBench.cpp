// The statements over the company of StatementCompany (5,500 accounts on
// five levels, 1,000,000 voucher rows): the balance status of accounts
// (AV_StatusBedBes_Acc) as rows and as a tree, the balance sheet (each side
// of AV_BalanceAccLvFinal at level 5, and AV_BalanceAccLvFinalAllGroup), the
// final profit and loss (AV_ProfitLossFinalDecisive) and the profit and loss
// by operation (AV_ProfitLossFinal), each against the aim of 1 s; then the
// balance status's side and amount filter over the loaded rows (aim: under
// 20 ms). Medians of several runs, on SQLite and, with VARDA_TEST_PG set,
// on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_balance_status
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_balance_status
#include "BenchDatabase.h"
#include "StatementCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "reports/financial/BalanceStatusRules.h"

#include <cstdio>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;
constexpr qint64 kRows = 1000000;

ProcParams statusOf(int view)
{
    return {{u"@Id_AccUp"_s, QString()},        {u"@LvAcc"_s, 0},
            {u"@StartDate"_s, u"1403/01/01"_s}, {u"@EndDate"_s, u"1403/12/30"_s},
            {u"@IDAcc_WorkWithAcc"_s, 0},       {u"@TS4Acc_WithSub"_s, view},
            {u"@VisableRow_In"_s, 0},           {u"@YearsID_In"_s, 1}};
}

DataSet timeCall(BenchDatabase &company, const char *name, const QString &procedure, const ProcParams &params)
{
    DataSet read;
    const double ms = medianMs(kRuns, [&] { read = company.connection().call(procedure, params); });
    std::printf("  %-10s %-40s: median %7.1f ms, %lld rows (aim < 1000 ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", name, ms,
                static_cast<long long>(read.allRows().size()));
    return read;
}

ProcParams periodOf()
{
    return {{u"@StartDate"_s, u"1403/01/01"_s}, {u"@EndDate"_s, u"1403/12/30"_s}, {u"@YearsID_In"_s, 1}};
}

ProcParams sideOf(const QString &classes)
{
    ProcParams p = periodOf();
    p.add(u"@LvAcc_In"_s, 5);
    p.add(u"@KeyNumGroup_In"_s, 0);
    p.add(u"@Codenov_Str"_s, classes);
    return p;
}

ProcParams finalProfitLossOf()
{
    ProcParams p = periodOf();
    for (const QString &n : {u"@StartIDDoc"_s, u"@EndIDDoc"_s, u"@StartNumDoc"_s, u"@EndNumDoc"_s})
        p.add(n, 0);
    p.add(u"@StartLastMonth"_s, QString());
    p.add(u"@EndLastMonth"_s, QString());
    p.add(u"@TS4_OpenedDoc"_s, 2);
    return p;
}

void timeFilter(bool postgres, const DataSet &rows)
{
    MemoryTable table;
    table.load(rows);
    const int bed = table.fieldIndex(u"Bed_Status"_s);
    const int bes = table.fieldIndex(u"Bes_Status"_s);
    const BalanceStatusRules::Filter filter{BalanceStatusRules::Side::Debit, true, 100000, 0};
    const double ms = medianMs(kRuns, [&] {
        table.clearFilter();
        table.setFilter([filter, bed, bes](const MemoryTable &t, int record) {
            return BalanceStatusRules::keeps(filter, t.recordWhole(record, bed), t.recordWhole(record, bes));
        });
    });
    std::printf("  %-10s %-40s: median %7.1f ms, %d of %lld rows kept (aim < 20 ms)\n",
                postgres ? "PostgreSQL" : "SQLite", "side and amount filter", ms, table.RecordCount(),
                static_cast<long long>(rows.allRows().size()));
}

void measure(bool postgres)
{
    BenchDatabase company(postgres, u"status"_s);
    StatementCompany filled(company.db(), kRows);
    const DataSet rows = timeCall(company, "balance status as rows", u"AV_StatusBedBes_Acc"_s, statusOf(1));
    timeCall(company, "balance status as a tree", u"AV_StatusBedBes_Acc"_s, statusOf(0));
    timeCall(company, "balance sheet, assets (level 5)", u"AV_BalanceAccLvFinal"_s, sideOf(u"1"_s));
    timeCall(company, "balance sheet, liabilities and equity", u"AV_BalanceAccLvFinal"_s, sideOf(u"2, 3"_s));
    timeCall(company, "balance sheet, both sides paired", u"AV_BalanceAccLvFinalAllGroup"_s, periodOf());
    timeCall(company, "final profit and loss", u"AV_ProfitLossFinalDecisive"_s, finalProfitLossOf());
    timeCall(company, "profit and loss by operation", u"AV_ProfitLossFinal"_s, periodOf());
    timeFilter(postgres, rows);
}

} // namespace

int main(int argc, char **argv)
{
    return runOnEngines(argc, argv, measure);
}
