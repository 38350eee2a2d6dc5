// The voucher tools on a large company: final numbering of 100,000 vouchers
// (aim: under 5 s) and a search by description over 1,000,000 voucher rows
// (aim: under 200 ms). Prints the median of several runs of each.
//
//   build/bin/bench_voucher_tools                     (SQLite)
//   scripts/with-test-postgres build/bin/bench_voucher_tools postgres
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/ScratchDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kVouchers = 100000;
// Keep this even: fill alternates credit and debit rows over one running number, so ten rows give
// a voucher five of each at 1,000 and it balances.
constexpr int kRowsPerVoucher = 10;

// A number from 1 to 99 as two digits, in SQL both engines read.
QString twoDigits(const QString &expression)
{
    // The expression is pasted in unbracketed, so it must bind tighter than <. With i = 1, 1 + (i
    // * 7) % 12 gives 8 and so '08'; the zero keeps dates in order when compared as text.
    return QStringLiteral("CASE WHEN %1 < 10 THEN '0' || CAST(%1 AS TEXT) ELSE CAST(%1 AS TEXT) END").arg(expression);
}

// Headers over the whole year in no date order, ten rows each; one row in
// 100,000 carries the searched words.
void fill(Database &db, int years)
{
    db.beginTransaction();
    // i runs from 1 to :count. The factors 7 and 13 step through all twelve months and days 1 to
    // 29 out of order: i = 1 gives 1403/08/14, i = 2 gives 1403/03/27. Day 29 exists in every
    // solar month.
    db.exec(QStringLiteral(
                "INSERT INTO MainDoc (DocDate, YearsID, Explanation) "
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < :count) "
                "SELECT '1403/' || %1 || '/' || %2, :years, 'سند' FROM n")
                .arg(twoDigits(QStringLiteral("1 + (i * 7) % 12")), twoDigits(QStringLiteral("1 + (i * 13) % 29"))),
            {{QStringLiteral("count"), kVouchers}, {QStringLiteral("years"), years}});
    // i starts at 0 here, so whole-number division puts ten neighbouring rows on one voucher: i =
    // 25 goes to 1 + 25 / 10 = 3. This relies on voucher ids running from 1 without gaps. The
    // searched words fall on i = 777, 100777 and so on up to 900777, ten rows in all.
    db.exec(QStringLiteral(
                "INSERT INTO RowDoc (Id_Main, Id_Acc, RowDesc, RialBed, RialBes) "
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :count - 1) "
                "SELECT 1 + i / :per, 1 + i % 50, CASE WHEN i % 100000 = 777 THEN 'پرداخت قبض برق اداره' "
                "ELSE 'شرح ردیف سند شماره ' || CAST(i % 9973 AS TEXT) END, i % 2 * 1000, (1 - i % 2) * 1000 FROM n"),
            {{QStringLiteral("count"), kVouchers * kRowsPerVoucher}, {QStringLiteral("per"), kRowsPerVoucher}});
    db.commit();
}

template <typename Run>
double medianMs(int times, Run run)
{
    std::vector<double> ms;
    for (int i = 0; i < times; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    // Needs at least one run, and an odd count for a true middle value: 7 runs give index 3. A
    // slow first run is counted but hardly moves the result.
    return ms[ms.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString engine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sqlite");
    if (!ScratchDatabase::available(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(ScratchDatabase::reason(engine)));
        return 1;
    }
    ScratchDatabase scratch(engine);
    Database &db = scratch.db();
    CompanySchema::upgrade(db);
    ProcedureRegistry registry;
    registerDatabaseProcedures(registry);
    CompanyConnection connection(registry, db);
    // The returned id marks the vouchers in fill and is passed as @YearsID_In below, so both calls
    // ask for the period that was filled.
    const int years = int(db.insert(QStringLiteral("INSERT INTO YearsTb (YearsID, StartD, FinishD) "
                                                   "VALUES (1, '1403/01/01', '1403/12/30')"),
                                    {}, QStringLiteral("id")));
    QElapsedTimer filling;
    filling.start();
    fill(db, years);
    // After a bulk load PostgreSQL's planner may still lack statistics for the new rows. The
    // filling timer is read afterwards, so the printed time includes this step.
    if (engine == QStringLiteral("postgres"))
        db.execDdl(QStringLiteral("ANALYZE"));
    std::printf("%s: %d vouchers, %d rows written in %.1f s\n", qPrintable(engine), kVouchers,
                kVouchers * kRowsPerVoucher, double(filling.elapsed()) / 1000.0);

    qint64 found = 0;
    // Timed before the numbering, so the search reads the rows as fill left them.
    const double searchMs = medianMs(7, [&] {
        found = connection
                    .call(QStringLiteral("AV_ViewRowMainDoc"),
                          {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@Decisive_Num"), 0},
                           {QStringLiteral("@DocDate01"), QString()}, {QStringLiteral("@RowDesc"), QStringLiteral("قبض برق")},
                           {QStringLiteral("@FeeBed"), 0}, {QStringLiteral("@FeeBes"), 0}, {QStringLiteral("@YearsID_In"), years}})
                    .allRows()
                    .size();
    });
    std::printf("search by description over %d rows: median %.1f ms (%lld rows found; aim < 200 ms)\n",
                kVouchers * kRowsPerVoucher, searchMs, found);

    // Nothing is reset between the runs: the second and third start from the numbers the one
    // before left.
    const double numberingMs = medianMs(3, [&] {
        connection.call(QStringLiteral("AU_UpDateDecisiveNum"),
                        {{QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@StartNum"), 1},
                         {QStringLiteral("@StartDate"), QStringLiteral("1403/01/01")},
                         {QStringLiteral("@EndDate"), QStringLiteral("1403/12/30")}, {QStringLiteral("@YearsID_In"), years}});
    });
    std::printf("final numbering of %d vouchers: median %.0f ms (aim < 5000 ms)\n", kVouchers, numberingMs);
    return 0;
}
