// Cash and bank sheets in a company of 1,000,000 cheque-table lines and
// 2,000,000 voucher rows: saving a new 50-line sheet with its voucher, in
// the plain and in the detail-account form (aim: median under 30 ms), and a
// PgUp/PgDn step over the sheets of a kind (aim: under 10 ms).
// SQLite, or PostgreSQL with VARDA_TEST_PG set.
//
//   cmake --build build-bench --target bench_cash_sheets
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-bench/bin/bench_cash_sheets
#include "BenchCompany.h"
#include "CashSheetRows.h"

#include "hub/documents/DocumentBrowser.h"
#include "hub/documents/DocumentEngineContext.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "shared/TAppDetail.h"
#include "treasury/cash/CashSheetSave.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr qint64 kLines = 1'000'000;
constexpr qint64 kLinesPerSheet = 5;
constexpr qint64 kVoucherRows = 2'000'000;
constexpr int kCounterAccounts = 2'000;
constexpr qint64 kCounterBase = 10'000;   // counter-accounts from 10,001 on
constexpr int kSheetLines = 50;
constexpr int kRuns = 9;

// Builds an unsaved sheet of kSheetLines lines in memory. The columns come from the procedure's
// own result and are not declared here, so the names set below have to match the ones it returns.
void fillSheetLines(bench::BenchCompany &company, int kind, MemoryTable &lines)
{
    lines.load(company.connection().call(
        QStringLiteral("AC_ConfigChekLv01"),
        {{QStringLiteral("@IdMain"), 0}, {QStringLiteral("@InpUnitCode"), 0}, {QStringLiteral("@IdInpUnit"), 0},
         {QStringLiteral("@IDRow_4Sel"), QString()}, {QStringLiteral("@YearsID_In"), 1}}));
    for (int i = 1; i <= kSheetLines; ++i) {
        lines.Append();
        lines.setValue(QStringLiteral("WorkDate"), QStringLiteral("1403/12/01"));
        lines.setValue(QStringLiteral("Id_Acc"), kCounterBase + i * 37 % kCounterAccounts + 1);
        lines.setValue(QStringLiteral("Shakhes"), 100000 + i);
        lines.setValue(QStringLiteral("AccDesc"), QStringLiteral("طرف"));
        lines.setValue(QStringLiteral("IDTafsili"), i);
        lines.setValue(QStringLiteral("Fee"), 10000 * i);
        lines.setValue(QStringLiteral("Explanation"), QStringLiteral("ردیف %1").arg(i));
        lines.setValue(QStringLiteral("Id_Status"), 1);
        lines.setValue(QStringLiteral("CommericalType"), 1);
        lines.setValue(QStringLiteral("InpUnit_Code"), kind);
        lines.setValue(QStringLiteral("Id_InpUnit"), 0);
        lines.Post();
    }
}

// Saves kRuns new sheets in one form and prints the median. Nothing removes them afterwards, so
// later runs, and the second form after the first, work on slightly fuller tables.
void timeSaves(bench::BenchCompany &company, TAppDetail &app, bool detail, const char *engine)
{
    // The form is chosen in two places that have to agree: this setting on the shared app object,
    // and detailMode with tafsili in each header. Assigning it on every call also replaces what
    // the previous call left there.
    app.Employer2_Ts4UseTafsili = detail ? 11 : 0;
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    std::vector<double> times;
    int refused = 0;
    for (int run = 0; run < kRuns; ++run) {
        MemoryTable lines;
        fillSheetLines(company, 1101, lines);
        CashSheetHeader h;
        h.kind = 1101;
        h.detailMode = detail;
        h.date = QStringLiteral("1403/12/01");
        h.account = bench::kCashBox;
        h.accountIndex = QStringLiteral("1001");
        h.accountName = QStringLiteral("صندوق");
        h.tafsili = detail ? 1 : 0;
        // Started once the lines and the header are ready, so only the save is measured.
        QElapsedTimer t;
        t.start();
        // A refused save still adds its time to the list, and one that stops early would pull the
        // median down, so the refusals are reported beside the figure.
        if (CashSheetSave(ctx).save(h, lines) != CashSheetSave::Outcome::Saved)
            ++refused;
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s %s sheet of %d lines saved with its voucher: median %.1f ms (aim 30)%s\n", engine,
                detail ? "detail-account" : "plain", kSheetLines, bench::medianOf(times),
                refused ? " — SOME SAVES REFUSED" : "");
}

void timeSteps(bench::BenchCompany &company, TAppDetail &app, const char *engine)
{
    DocumentEngineContext ctx(company.db(), company.connection(), app);
    ctx.registry = &company.registry();
    DocumentBrowser browser(ctx);
    // From an empty form PgDn shows the kind's last sheet; then back and forth.
    qint64 at = browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1151, 0, QString(), DocumentBrowser::kPgDn);
    std::vector<double> times;
    // Up to twenty steps one way and twenty back. A step that returns 0 or less ends the walk,
    // with its own time already counted.
    for (int i = 0; i < 40 && at > 0; ++i) {
        QElapsedTimer t;
        t.start();
        at = browser.PRO_ReviewDoc(QStringLiteral("MainChek"), 1151, at, QString(),
                                   i < 20 ? DocumentBrowser::kPgDn : DocumentBrowser::kPgUp);
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    // Reached when the first PgDn gave no sheet. Without this return, max_element below would be
    // dereferenced on an empty vector.
    if (times.empty()) {
        std::printf("  %-10s PgUp/PgDn: NO SHEET FOUND\n", engine);
        return;
    }
    // 1,000,000 lines / 5 a sheet / 4 kinds = 50,000 sheets of kind 1151. The timed saves add
    // sheets of kind 1101 only, so the printed count still holds after them.
    std::printf("  %-10s PgUp/PgDn step over %lld sheets of the kind: median %.2f ms, worst %.2f ms (aim 10)\n", engine,
                kLines / kLinesPerSheet / 4, bench::medianOf(times), *std::max_element(times.begin(), times.end()));
}

void run(bool postgres)
{
    bench::BenchCompany company(postgres, kVoucherRows);
    QElapsedTimer t;
    t.start();
    bench::fillCashSheets(company.db(), kLines, kLinesPerSheet, kCounterAccounts, kCounterBase);
    std::printf("  %lld sheet lines added in %lld ms\n", kLines, t.elapsed());
    const char *engine = postgres ? "PostgreSQL" : "SQLite";
    TAppDetail app;
    app.UserID = bench::kUser;
    app.YearsID = 1;
    app.Tarikh_Main = QStringLiteral("1403/12/01");
    timeSaves(company, app, false, engine);
    timeSaves(company, app, true, engine);
    timeSteps(company, app, engine);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, run);
}
