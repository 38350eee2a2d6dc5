// The trial balance over the company of StatementCompany (5,500 accounts on
// five levels, 1,000,000 voucher rows): AV_BalanceAccLvNew of every account
// of each level 1 to 5 from the fourth month on (so that every part of the
// columns has rows), beside a bare GROUP BY of the same voucher rows per
// account in the same run (aim: within 1.5 times it), the process's peak
// memory over the runs (aim: under 200 MiB), and the balance and turnover
// filters over the accounts of level 5 (aim: under 20 ms each). Medians of
// several runs, on SQLite and, with VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_trial_balance
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_trial_balance
#include "BenchDatabase.h"
#include "StatementCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "reports/financial/TrialBalanceFilter.h"

#include <QFile>
#include <cstdio>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;
constexpr qint64 kRows = 1000000;
const QString kFrom = u"1403/04/01"_s;
const QString kTo = u"1403/12/30"_s;

ProcParams levelOf(int level)
{
    return {{u"@LvAcc_In"_s, level},  {u"@IDAcc_In"_s, QString()}, {u"@IDUp_In"_s, QString()},
            {u"@StartDate"_s, kFrom}, {u"@EndDate"_s, kTo},        {u"@StartIDDoc"_s, 0},
            {u"@EndIDDoc"_s, 0},      {u"@StartNumDoc"_s, 0},      {u"@EndNumDoc"_s, 0},
            {u"@TS4_ColView"_s, 4},   {u"@YearsID_In"_s, 1},       {u"@Ts4_Work"_s, 0}};
}

// The voucher rows the trial balance counts, summed per account and
// nothing more.
DataSet bareGroupBy(BenchDatabase &company)
{
    return company.db().query(u"SELECT r.Id_Acc, SUM(r.RialBed), SUM(r.RialBes) FROM RowDoc r JOIN MainDoc m "
                              "ON m.id = r.Id_Main WHERE m.Ts4StatusDoc = 11 AND m.YearsID = 1 AND "
                              "m.DocDate <= :to GROUP BY r.Id_Acc"_s,
                              {{u"to"_s, kTo}});
}

// The peak memory counted from here on (Linux: writing 5 to clear_refs
// resets VmHWM).
void resetPeakMemory()
{
    QFile refs(u"/proc/self/clear_refs"_s);
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

void timeFilter(const char *engine, const char *name, MemoryTable &table, bool balance, bool turnover)
{
    const QStringList turnoverFields{u"PeriodBed"_s, u"PeriodBes"_s, u"OpenedDocBed"_s, u"OpenedDocBes"_s};
    const double ms = medianMs(kRuns, [&] {
        TrialBalanceFilter::apply(table, TrialBalanceFilter::fieldsOf(balance, turnover, turnoverFields));
    });
    std::printf("  %-10s %-34s: median %7.2f ms, %d rows kept (aim < 20 ms)\n", engine, name, ms,
                table.RecordCount());
}

void measure(bool postgres)
{
    BenchDatabase company(postgres, u"trial"_s);
    StatementCompany filled(company.db(), kRows);
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    std::printf("  peak memory after the fill: %.0f MiB\n", peakMemoryMiB());
    resetPeakMemory();
    qsizetype bareRows = 0;
    const double bare = medianMs(kRuns, [&] { bareRows = bareGroupBy(company).allRows().size(); });
    std::printf("  %-10s %-34s: median %7.1f ms, %lld rows\n", engine, "bare GROUP BY per account", bare,
                static_cast<long long>(bareRows));
    DataSet deepest;
    for (int level = 1; level <= 5; ++level) {
        DataSet read;
        const double ms = medianMs(kRuns, [&] { read = company.connection().call(u"AV_BalanceAccLvNew"_s, levelOf(level)); });
        std::printf("  %-10s trial balance at level %d            : median %7.1f ms, %lld rows, %.2f × the bare "
                    "GROUP BY (aim < 1.5 ×)\n",
                    engine, level, ms, static_cast<long long>(read.allRows().size()), ms / bare);
        if (level == 5)
            deepest = read;
    }
    std::printf("  %-10s peak memory over the trial balance runs: %.0f MiB (aim < 200 MiB); now %.0f MiB private, "
                "%.0f MiB of mapped files\n",
                engine, peakMemoryMiB(), statusMiB("RssAnon"), statusMiB("RssFile"));
    MemoryTable table;
    table.load(deepest);
    timeFilter(engine, "balance filter at level 5", table, true, false);
    timeFilter(engine, "turnover filter at level 5", table, false, true);
    timeFilter(engine, "both ticked (the balance wins)", table, true, true);
}

} // namespace

int main(int argc, char **argv)
{
    return runOnEngines(argc, argv, measure);
}
