// The search of cash and bank lines by day in a company of 1,000,000
// cheque-table lines: one kind's lines of one day as both company modes ask
// for them (aim: under 50 ms), and a PgUp/PgDn step from day to day (aim:
// under 10 ms). SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_cash_search
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cash_search
#include "BenchCompany.h"
#include "CashSheetRows.h"

#include "hub/documents/DocumentListStepping.h"
#include "platform/data/DataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace {

constexpr qint64 kLines = 1'000'000;
constexpr qint64 kLinesPerSheet = 5;
constexpr int kCounterAccounts = 2'000;
constexpr qint64 kCounterBase = 10'000;
constexpr int kRuns = 9;

// The sheets of each kind spread over 300 days of the year, some 830 lines
// a kind a day.
void spreadOverTheYear(Database &db)
{
    const auto text = [&db](const QString &e) { return db.dialect().intToText(e); };
    const QString month = QStringLiteral("(1 + (id / 4) % 300 / 25)");
    const QString day = QStringLiteral("(1 + (id / 4) % 300 % 25)");
    const auto twoDigits = [&text](const QString &n) {
        return QStringLiteral("CASE WHEN %1 < 10 THEN '0' ELSE '' END || %2").arg(n, text(n));
    };
    db.exec(QStringLiteral("UPDATE MainChek SET DocDate = '1403/' || %1 || '/' || %2")
                .arg(twoDigits(month), twoDigits(day)));
    db.execDdl(QStringLiteral("ANALYZE"));
}

// The latest days of the cash receipts, as PgDn walks them.
QStringList receiptDays(bench::BenchCompany &company)
{
    const DocumentListStepping stepping(company.connection(), 1101, 1, QStringLiteral("AV_StepMainChek"));
    QStringList days{stepping.highest(DocumentListStepping::Box::Date)};
    while (days.size() < kRuns)
        days << *stepping.step(DocumentListStepping::Box::Date, DocumentListStepping::Direction::Down, days.last());
    return days;
}

void timeDay(bench::BenchCompany &company, bool detail, const char *engine)
{
    std::vector<double> times;
    int rows = 0;
    for (const QString &day : receiptDays(company)) {
        QElapsedTimer t;
        t.start();
        const DataSet lines = company.connection().call(
            QStringLiteral("AV_ViewAllDetailOfChek"),
            {{QStringLiteral("@Mn_IdAcc"), 0}, {QStringLiteral("@Row_IdAcc"), 0}, {QStringLiteral("@Mn_IdTafsili"), 0},
             {QStringLiteral("@Row_IdTafsili"), 0}, {QStringLiteral("@DocDate01"), day},
             {QStringLiteral("@DocDate02"), day}, {QStringLiteral("@WorkDate01"), QString()},
             {QStringLiteral("@WorkDate02"), QString()}, {QStringLiteral("@IdStatus"), 0},
             {QStringLiteral("@IDInput"), 1101}, {QStringLiteral("@InpUnit_Code_In"), detail ? 0 : 1101},
             {QStringLiteral("@Id_InpUnit_In"), 0}, {QStringLiteral("@YearsID_In"), 0},
             {QStringLiteral("@CommericalType_In"), 0}});
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        rows = lines.RecordCount();
    }
    std::printf("  %-10s %s day of %d cash-receipt lines: median %.1f ms, worst %.1f ms (aim 50)\n", engine,
                detail ? "detail-account" : "plain", rows, bench::medianOf(times),
                *std::max_element(times.begin(), times.end()));
}

void timeSteps(bench::BenchCompany &company, const char *engine)
{
    const DocumentListStepping stepping(company.connection(), 1101, 1, QStringLiteral("AV_StepMainChek"));
    QString day = stepping.highest(DocumentListStepping::Box::Date);
    std::vector<double> times;
    for (int i = 0; i < 40; ++i) {
        QElapsedTimer t;
        t.start();
        day = *stepping.step(DocumentListStepping::Box::Date,
                             i < 20 ? DocumentListStepping::Direction::Down : DocumentListStepping::Direction::Up, day);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s PgUp/PgDn step from day to day: median %.2f ms, worst %.2f ms (aim 10)\n", engine,
                bench::medianOf(times), *std::max_element(times.begin(), times.end()));
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, 10);
    QElapsedTimer t;
    t.start();
    bench::fillCashSheets(company.db(), kLines, kLinesPerSheet, kCounterAccounts, kCounterBase);
    spreadOverTheYear(company.db());
    std::printf("  %lld sheet lines added in %lld ms\n", kLines, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    timeDay(company, false, engine);
    timeDay(company, true, engine);
    timeSteps(company, engine);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnBothEngines(argc, argv, run);
}
