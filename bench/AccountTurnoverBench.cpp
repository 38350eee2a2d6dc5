// The account turnover over a company of 1,000,000 voucher rows, 100,000 of
// them on one account: the plain run of AV_ReportDoc4Acc2AllYears (aim:
// under 300 ms), the running balance after a re-sort (aim: under 50 ms),
// the footers of 10,000 selected rows (aim: under 30 ms), and the balance of
// a ledger account with its whole branch (aim: under 5 ms) beside a bare SQL
// sum of the same rows. Medians of several runs, on SQLite and, with
// VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_account_turnover
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_account_turnover
#include "BenchCompany.h"
#include "InvoiceCompany.h"

#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "reports/common/RunningBalance.h"
#include "reports/common/SelectionSums.h"

#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

// Fills a scratch company once per engine, then times jobs over it and prints the median of each.
// The database object fills itself while it is built and leaves behind the ids of the ledger
// account and its busiest leaf, which the timed calls then ask for. The sort and footer timings
// share one table loaded from the turnover result, while the last pair of timings queries the
// engine again.
constexpr int kRuns = 7;
constexpr qint64 kRows = 1'000'000;
constexpr int kLeaves = 40;     // under one ledger account; the first takes every tenth row
constexpr int kSelected = 10'000;

class TurnoverCompany : public BenchDatabase
{
public:
    // The base class has opened the database and made the schema before the timer starts, so the
    // printed time covers only the fill and the statistics gathered after it.
    explicit TurnoverCompany(bool postgres) : BenchDatabase(postgres, u"turnover"_s)
    {
        QElapsedTimer timer;
        timer.start();
        fill();
        std::printf("  company of %lld voucher rows built in %lld ms\n", kRows, timer.elapsed());
    }

    // Row ids in MainAcc, 0 until fill sets them.
    qint64 ledger = 0;
    qint64 busy = 0;

private:
    // Inserts straight into MainAcc and returns the new row's id, which fill uses as the parent of
    // the next level.
    qint64 account(qint64 parent, qint64 code, int level)
    {
        return m_db->insert(u"INSERT INTO MainAcc (CodeAcc, nameacc, Ts4StatusType, ID_Up, Lv_Acc, SubAcc, "
                            "VisableRow) VALUES (:c, :n, 11, :u, :l, :s, 1)"_s,
                            {{u"c"_s, code},
                             {u"n"_s, u"حساب %1"_s.arg(code)},
                             {u"u"_s, parent},
                             {u"l"_s, level},
                             {u"s"_s, level == 1 ? 0 : 1}},
                            u"id"_s);
    }

    // Voucher rows go 100 to a voucher: i = 101 gives Id_Main 2, so the voucher ids have to start
    // at 1. Row i = 10 goes to the busy account, row i = 11 to first + 1 + 11, the thirteenth
    // leaf. The busy account's rows all have an even i, so they are all debits, of 1000 to 1006.
    void fill()
    {
        m_db->beginTransaction();
        m_db->exec(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30')"_s);
        ledger = account(0, 11, 1);
        QList<qint64> leaves;
        // The leaves are inserted one after another because the voucher rows find them by counting
        // up from the first id. A gap in the ids would put rows on the wrong account.
        for (int i = 1; i <= kLeaves; ++i)
            leaves << account(ledger, 1100 + i, 2);
        busy = leaves.first();
        const QString numbers = numbersQuery(*m_db);
        // Spreads the 10,000 vouchers over day indexes 0 to 359: i = 29 gives 28 * 360 / 10000 =
        // 1.
        m_db->exec(u"INSERT INTO MainDoc (DocDate, YearsID, Ts4StatusDoc, DecisiveNum) SELECT %1, 1, 11, i FROM (%2) AS n"_s
                       .arg(solarDateOf(*m_db, u"(i - 1) * 360 / 10000"_s), numbers),
                   {{u"n"_s, 10'000}});
        // Every tenth row on the busy account, the others over the rest.
        m_db->exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes, RowDesc) SELECT (i - 1) / 100 + 1, "
                   "CASE WHEN i % 10 = 0 THEN :busy ELSE :first + 1 + i % :others END, "
                   "CASE WHEN i % 2 = 0 THEN 1000 + i % 7 ELSE 0 END, CASE WHEN i % 2 = 1 THEN 1000 + i % 7 ELSE 0 END, "
                   "'ردیف' FROM (%1) AS n"_s.arg(numbers),
                   {{u"n"_s, kRows}, {u"busy"_s, busy}, {u"first"_s, busy}, {u"others"_s, kLeaves - 1}});
        m_db->commit();
        // Must follow the commit, as PostgreSQL refuses VACUUM inside a transaction block.
        settle(*m_db);
    }
};

// The first run counts too; of the seven sorted times the fourth is returned, so one slow cold run
// hardly moves the figure.
template <typename Run>
double medianMs(Run run)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return medianOf(times);
}

// The dates are those of the one year that fill inserts. The timed run and the table load both use
// this call.
DataSet turnover(TurnoverCompany &c)
{
    return c.connection().call(u"AV_ReportDoc4Acc2AllYears"_s, {{u"@Id_Acc"_s, QString::number(c.busy)},
                                                                 {u"@DocDate01"_s, u"1403/01/01"_s},
                                                                 {u"@DocDate02"_s, u"1403/12/30"_s},
                                                                 {u"@StartIDDoc"_s, 0},
                                                                 {u"@EndIDDoc"_s, 0},
                                                                 {u"@StartNumDoc"_s, 0},
                                                                 {u"@EndNumDoc"_s, 0},
                                                                 {u"@Id_TypeReport"_s, 18},
                                                                 {u"@TsCalulate_RemainDate"_s, 0},
                                                                 {u"@TS4_AccIsUper"_s, 1},
                                                                 {u"@AllYears"_s, 100},
                                                                 {u"@YearsID_In"_s, 1},
                                                                 {u"@IDUser4View_In"_s, 1}});
}

void measure(bool postgres)
{
    TurnoverCompany c(postgres);
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    qsizetype rows = 0;
    // Counting the rows is part of the timed run.
    const double plain = medianMs([&] { rows = turnover(c).allRows().size(); });
    std::printf("  %-10s %-40s: median %7.1f ms, %lld rows (aim < 300 ms)\n", engine, "the plain run",
                plain, static_cast<long long>(rows));

    MemoryTable table;
    table.load(turnover(c));
    const int debit = table.fieldIndex(u"RialBed"_s);
    // Flipped on each run, so that the sort has to reorder the rows instead of meeting them
    // already in order. The balance is applied after the sort because it depends on row order.
    bool descending = false;
    const double resort = medianMs([&] {
        descending = !descending;
        table.sortBy({{debit, descending ? Qt::DescendingOrder : Qt::AscendingOrder}});
        RunningBalance::apply(table, {});
    });
    std::printf("  %-10s %-40s: median %7.1f ms (aim < 50 ms)\n", engine, "re-sort and running balance", resort);

    QList<int> selected;
    // Steps of seven spread the selection: over 100,000 rows the indexes are 0, 7, 14 up to
    // 69,993. On a shorter table the remainder keeps them in range, and an empty table selects
    // nothing.
    for (int i = 0; i < kSelected && i < table.RecordCount(); ++i)
        selected << i * 7 % int(table.RecordCount());
    const double footers = medianMs([&] { SelectionSums::of(table, selected); });
    std::printf("  %-10s %-40s: median %7.1f ms (aim < 30 ms)\n", engine, "footers of 10,000 selected rows", footers);

    const double branch = medianMs([&] {
        c.connection().call(u"AG_GetRemain1Acc"_s, {{u"@IdAcc_In"_s, c.ledger},
                                                    {u"@StartDate"_s, u"1300/01/01"_s},
                                                    {u"@EndDate"_s, u"1500/01/01"_s},
                                                    {u"@Ts4_SubAcc"_s, 1},
                                                    {u"@ShakhesAcc_In"_s, 0},
                                                    {u"@YearsID_In"_s, 1}});
    });
    // One step down by ID_Up reaches the whole branch, since the chart has two levels and the
    // voucher rows sit on leaves. A deeper chart would need a recursive query here.
    const double bare = medianMs([&] {
        c.db().scalar(u"SELECT SUM(RialBed - RialBes) FROM RowDoc WHERE Id_Acc IN (SELECT id FROM MainAcc WHERE "
                      "ID_Up = :l)"_s,
                      {{u"l"_s, c.ledger}});
    });
    std::printf("  %-10s %-40s: median %7.1f ms, a bare SQL sum %7.1f ms (aim < 5 ms)\n", engine,
                "a ledger account with its branch", branch, bare);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
