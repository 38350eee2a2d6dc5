// Eight PostgreSQL workstations, each on its own connection and thread,
// saving 20-row sales of the goods they all share in the invoice company
// (InvoiceCompany.h: 1,000,000 invoice rows) through the invoice form's whole
// save: header, rows, voucher and the stock recomputation. Prints the saves
// a second of all of them together (aim: at least 200), then checks that no
// sale number and no voucher number repeats and that every goods item's
// stock is what its movements add up to, and prints the outcome.
//
//   cmake --build build-rel --target bench_invoice_workstations
//   VARDA_TEST_PG="host=127.0.0.1 port=5432 user=postgres" build-rel/bin/bench_invoice_workstations
//
// BENCH_SECONDS sets the length of the run (30 s unless given). On SQLite,
// which has one writer at a time, it only says that it runs on PostgreSQL.
#include "InvoiceSale.h"
#include "SaleChecks.h"
#include "Workstation.h"

#include "database/DatabaseProcedures.h"
#include "shared/TAppDetail.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

constexpr int kWorkstations = 8;
constexpr int kRowsPerSale = 20;
constexpr int kSecondsByDefault = 30;
// Sale numbers of a workstation start at its seat times this.
constexpr qint64 kSalesPerSeat = 1'000'000;

using Outcome = WorkstationOutcome;

// One workstation: its own connection and engine, saving sales until the
// deadline.
void workstation(const ConnectionSettings &settings, int seat, QDeadlineTimer deadline, Outcome &outcome)
{
    const TAppDetail app = workstationLogin(kUser, solarDate(kInvoiceDays - 1));
    Workstation station(settings, app);
    DocumentEngineContext &ctx = *station.ctx;
    ctx.prompts.message = [](const QString &, const QString &, const QString &, int) { return 1; };
    for (qint64 n = (seat + 1) * kSalesPerSeat; !deadline.hasExpired(); ++n) {
        InvoiceSale sale(ctx, n, kRowsPerSale, QStringLiteral("W%1").arg(n));
        if (sale.save(true))
            ++outcome.saved;
        else
            ++outcome.failed;
    }
}

void measure(bool postgres)
{
    if (!postgres) {
        std::printf("  SQLite     the workstations benchmark runs on PostgreSQL only\n");
        return;
    }
    InvoiceCompany company(postgres);
    company.recomputeStock();
    const int seconds = qEnvironmentVariableIsSet("BENCH_SECONDS") ? qEnvironmentVariableIntValue("BENCH_SECONDS")
                                                                   : kSecondsByDefault;
    Outcome outcome;
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int seat = 0; seat < kWorkstations; ++seat) {
        threads.emplace_back(
            QThread::create(workstation, company.db().settings(), seat, deadline, std::ref(outcome)));
        threads.back()->start();
    }
    for (auto &t : threads)
        t->wait();
    const double elapsed = double(timer.elapsed()) / 1000.0;
    std::printf("  PostgreSQL %d workstations saving %d-row sales: %d saved, %d failed in %.1f s = %.0f saves/s "
                "(aim >= 200)\n",
                kWorkstations, kRowsPerSale, outcome.saved.load(), outcome.failed.load(), elapsed,
                outcome.saved.load() / elapsed);
    checkSales(company.db());
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
