// The data of the invoice print (PRO_PrintOneWorkStuff, steps 20 to 90: the
// invoice, its account and balances, phone book, sums, lines, company
// header, captions and payments) for a stored 100-row sale, in a company of
// 1,000,000 invoice rows and 1,000,000 voucher rows (InvoiceCompany.h), on
// SQLite and, with VARDA_TEST_PG set, on PostgreSQL; aim: under 100 ms
// before rendering.
//
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DVARDA_BUILD_BENCH=ON
//   cmake --build build-rel --target bench_work_stuff_print_data
//   QT_QPA_PLATFORM=offscreen VARDA_TEST_PG="..." build-rel/bin/bench_work_stuff_print_data
#include "InvoiceCompany.h"

#include "hub/HubEnvironment.h"
#include "hub/printing/PrintHub.h"
#include "hub/printing/WorkStuffDataChain.h"
#include "shared/TAppDetail.h"
#include "shared/TForm_Pro.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <vector>

namespace {

using namespace bench;

constexpr int kRows = 100;
constexpr int kRuns = 15;

qint64 storeSale(Database &db)
{
    const qint64 id = db.insert(QStringLiteral("INSERT INTO MainWorkOnStuff (ID_Input, Id_WokInput, DocDate, Id_Acc, "
                                               "YearsID, Discount02, Tax02) VALUES (:k, :n, :d, :a, 1, 3, 9)"),
                                {{QStringLiteral("k"), kSaleKind},
                                 {QStringLiteral("n"), kInvoices + 7},
                                 {QStringLiteral("d"), solarDate(kInvoiceDays - 1)},
                                 {QStringLiteral("a"), kFirstCustomer + 3}},
                                QStringLiteral("id"));
    db.beginTransaction();
    for (int i = 0; i < kRows; ++i)
        db.exec(QStringLiteral("INSERT INTO RowWorkOnStuff (Id_Main, IDStore, Id_Stuff, ValueUnit01, Fee, Tax02) "
                               "VALUES (:m, :s, :g, :q, :f, :t)"),
                {{QStringLiteral("m"), id},
                 {QStringLiteral("s"), kInvoiceStore},
                 {QStringLiteral("g"), (i * 11) % kGoodsItems + 1},
                 {QStringLiteral("q"), 1 + i % 3},
                 {QStringLiteral("f"), qint64(25'000 + 13 * i)},
                 {QStringLiteral("t"), i % 2 == 0 ? 9.0 : 0.0}});
    db.commit();
    return id;
}

void measure(bool postgres)
{
    InvoiceCompany company(postgres);
    const qint64 invoice = storeSale(company.db());
    TForm_Pro pro;
    HubEnvironment env(company.connection(), company.registry(), pro);
    env.details().UserID = kUser;
    env.details().YearsID = 1;
    env.setErrorReporter([](const std::exception *e, bool, const QString &, const QString &where) {
        std::printf("  error in %s: %s\n", qPrintable(where), e ? e->what() : "");
    });
    TSettingWorkStuff stuff;
    TSettingWorkDoc doc;
    PrintHub printing(env, stuff, doc);
    std::vector<double> runs;
    int reached = 0;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        WorkStuffDataChain chain(printing.routine(), [](const QString &) {});
        reached = chain.run(int(invoice), kSaleKind, 11);
        runs.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("  %-10s the print data of a stored %d-row sale: median %6.1f ms (aim < 100 ms); step %d reached\n",
                postgres ? "PostgreSQL" : "SQLite", kRows, medianOf(runs), reached);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    for (bool postgres : engines())
        measure(postgres);
    return 0;
}
