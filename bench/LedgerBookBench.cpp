// The general-ledger books over the company of StatementCompany (100 ledger
// accounts, 5,500 accounts, 1,000,000 voucher rows): the general-ledger
// book of all ledger accounts, monthly (AV_ReportTotalAccKol), and the
// aggregated journal, monthly (AV_PrintDoc4Day_RowDocTotal), each under
// 1 s; the daily turnover of a ledger account with its branch over the
// year (AV_PeriodAcc_InDate) under 200 ms; then the book's PDF export as
// the book form makes it: the rows of each ledger account in turn through
// PRO_PrintReportTotalAccKol_1_Acc into the export folder, 100 files, with
// the time per file. Medians of several runs, on SQLite and, with
// VARDA_TEST_PG set, on PostgreSQL.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON -DVARDA_BUILD_TESTS=OFF
//   cmake --build build-rel --target bench_ledger_book
//   QT_QPA_PLATFORM=offscreen VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_ledger_book
#include "BenchDatabase.h"
#include "StatementCompany.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/AccountReportPrints.h"
#include "hub/printing/PrintHub.h"
#include "platform/data/DataSet.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcParams.h"
#include "platform/report/ReportTable.h"
#include "reports/financial/LedgerBookExport.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace bench;
using namespace Qt::Literals::StringLiterals;

constexpr int kRuns = 5;
constexpr qint64 kRows = 1000000;
constexpr int kMonthly = 12;
constexpr int kDaysOfWork = 508090;

ProcParams bookOf()
{
    return {{u"@DecisiveNum01"_s, 0},          {u"@DecisiveNum02"_s, 0},
            {u"@IDMain01"_s, 0},               {u"@IDMain02"_s, 0},
            {u"@DocDate01"_s, u"1403/01/01"_s}, {u"@DocDate02"_s, u"1403/12/30"_s},
            {u"@IDAcc_In"_s, QString()},       {u"@DescRow_In"_s, u"به شرح دفتر روزنامه"_s},
            {u"@DailyOrMonthly"_s, kMonthly},  {u"@YearsID_In"_s, 1}};
}

DataSet timeCall(BenchDatabase &company, const char *name, const QString &procedure, const ProcParams &params,
                 int aimMs)
{
    DataSet read;
    const double ms = medianMs(kRuns, [&] { read = company.connection().call(procedure, params); });
    std::printf("  %-10s %-44s: median %7.1f ms, %lld rows (aim < %d ms)\n",
                company.postgres() ? "PostgreSQL" : "SQLite", name, ms,
                static_cast<long long>(read.allRows().size()), aimMs);
    return read;
}

// The book form's PDF export: each ledger account's rows shown alone and
// printed into its own file.
void timePdfExport(BenchDatabase &company, const DataSet &book)
{
    QTemporaryDir folder;
    TForm_Pro pro;
    HubEnvironment env(company.connection(), company.registry(), pro);
    TAppDetail &app = env.details();
    app.UserID = 1;
    app.YearsID = 1;
    app.Date4_StartThisYears = u"1403/01/01"_s;
    app.Tarikh_Main = u"1403/12/30"_s;
    app.PrintFolder = QStringLiteral(VARDA_PRINT_TEMPLATES "/");
    app.Folder4Export = folder.path() + u"/"_s;
    int errors = 0;
    env.setErrorReporter([&errors](const std::exception *e, bool, const QString &english, const QString &where) {
        if (++errors <= 3)
            std::printf("  error in %s: %s %s\n", qPrintable(where), qPrintable(english), e ? e->what() : "");
    });
    TSettingWorkStuff stuff;
    TSettingWorkDoc doc;
    PrintHub printing(env, stuff, doc);
    MemoryTable table;
    table.load(book);
    const QString target = LedgerBookExport::folderOf({app.Folder4Export, u"0001"_s, 1, u"TotalAcc"_s, u"Monthly"_s});
    QDir().mkpath(target);
    const int codeField = table.fieldIndex(u"CodeKol"_s);
    const QList<qint64> codes = LedgerBookExport::codesOf(table, u"CodeKol"_s);
    std::vector<double> perFile;
    QElapsedTimer whole;
    whole.start();
    for (const qint64 code : codes) {
        QElapsedTimer t;
        t.start();
        table.setFilter([codeField, code](const MemoryTable &m, int record) { return m.recordWhole(record, codeField) == code; });
        printing.accountReports().PRO_PrintReportTotalAccKol_1_Acc(ReportTable::fromMemoryTable(table),
                                                                   u"از تاريخ  :  1403/01/01  تا  1403/12/30"_s, false,
                                                                   QString::number(code), true, target);
        perFile.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    table.clearFilter();
    const double total = double(whole.nsecsElapsed()) / 1e6;
    const qsizetype written = QDir(target).entryList({u"*.pdf"_s}, QDir::Files).size();
    std::printf("  %-10s PDF export of %lld ledger accounts: %lld files in %.0f ms, median %.1f ms per file "
                "(slowest %.1f ms)%s\n",
                company.postgres() ? "PostgreSQL" : "SQLite", static_cast<long long>(codes.size()),
                static_cast<long long>(written), total, perFile.empty() ? 0.0 : medianOf(perFile),
                perFile.empty() ? 0.0 : *std::max_element(perFile.begin(), perFile.end()),
                errors > 0 ? " (errors reported)" : "");
}

void measure(bool postgres)
{
    BenchDatabase company(postgres, u"ledger"_s);
    StatementCompany filled(company.db(), kRows);
    const DataSet book = timeCall(company, "general-ledger book, all, monthly", u"AV_ReportTotalAccKol"_s, bookOf(), 1000);
    timeCall(company, "aggregated journal, monthly", u"AV_PrintDoc4Day_RowDocTotal"_s, bookOf(), 1000);
    timeCall(company, "daily turnover of a ledger account, a year", u"AV_PeriodAcc_InDate"_s,
             {{u"@IdAcc_In"_s, filled.firstLedger},
              {u"@StartDate"_s, u"1403/01/01"_s},
              {u"@EndDate"_s, u"1403/12/30"_s},
              {u"@IdCreateUser_In"_s, 0},
              {u"@YearsID_In"_s, 1},
              {u"@ID4Work_In"_s, kDaysOfWork}},
             200);
    timePdfExport(company, book);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (bool postgres : engines())
        measure(postgres);
    return 0;
}
