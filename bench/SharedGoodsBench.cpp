// Sales of the same few goods items, the way a shop with several counters on
// one server makes them, through the invoice form's whole save (header,
// rows, voucher, stock recomputation):
//
// - eight PostgreSQL workstations, each on its own connection and thread,
//   selling all five goods of the company in every sale, all on one day:
//   the saves a second of all of them together (aim: at least 400 on a
//   server without durable commits, 200 with them), then the sale and
//   voucher numbers given twice and the goods whose stock lost an update
//   (aim: none);
// - one workstation making 6,000 sales of one goods item on one day: the
//   time of the first and of the last thousand (aim: the last no slower
//   than the first, since a sale that lands at the end of the day's kardex
//   walks only itself).
//
// Durable commits are the server's own setting (fsync): the benchmark says
// which it ran under. Run it once on a server started with fsync off and
// once on one with fsync on:
//
//   cmake --build build --target bench_shared_goods
//   scripts/with-test-postgres build/bin/bench_shared_goods
//   VARDA_TEST_PG_FSYNC=on scripts/with-test-postgres build/bin/bench_shared_goods
//
// BENCH_SECONDS sets the length of the workstations' run (20 s unless
// given); BENCH_PART=counters or BENCH_PART=day runs one part alone. On SQLite, which has one writer at a time, only the day of one
// workstation runs.
#include "InvoiceSale.h"
#include "SaleChecks.h"
#include "Workstation.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using namespace bench;

constexpr int kWorkstations = 8;
constexpr int kSharedGoods = 5;
constexpr int kSecondsByDefault = 20;
constexpr int kDaySales = 6000;
constexpr int kDayBatch = 1000;
// Sale numbers of a workstation start at its seat times this.
constexpr qint64 kSalesPerSeat = 1'000'000;
// Each goods item starts the period with this much in stock.
constexpr int kOpeningStock = 10'000'000;

// A small trading company: the bench vouchers, the customers, the goods
// with their opening stock and the store.
class SharedGoodsCompany : public BenchCompany
{
public:
    SharedGoodsCompany(bool postgres, int goods) : BenchCompany(postgres, 10'000)
    {
        const QString numbers = numbersQuery(*m_db);
        const auto n = [](qint64 count) { return QVariantMap{{QStringLiteral("n"), count}}; };
        m_db->beginTransaction();
        m_db->exec(QStringLiteral("INSERT INTO MainAcc (id, shakhes, CodeAcc, nameacc) SELECT %1 + i - 1, 31000 + i, "
                                  "31000 + i, 'مشتری ' || i FROM (%2) AS n")
                       .arg(kFirstCustomer)
                       .arg(numbers),
                   n(kCustomers));
        m_db->exec(QStringLiteral("INSERT INTO MainStuff (id, name, shakhes, CodeAnbar4Stuff01, SubStuff, Lv_Stuff) "
                                  "SELECT i, 'کالا ' || i, i, %1, 1, 3 FROM (%2) AS n")
                       .arg(kInvoiceStore)
                       .arg(numbers),
                   n(goods));
        m_db->exec(QStringLiteral("INSERT INTO DetailStuff4Variable (Id_Stuff, YearsID, FirstStoreUnit01, "
                                  "FirstFeeUnit01, NowStoreUnit01) SELECT i, 1, %1, 1000, %1 FROM (%2) AS n")
                       .arg(kOpeningStock)
                       .arg(numbers),
                   n(goods));
        m_db->exec(QStringLiteral("INSERT INTO Store (KeyNum, name, VisableRow, Creator) VALUES (:k, 'مرکزی', 1, 1)"),
                   {{QStringLiteral("k"), kInvoiceStore}});
        m_db->commit();
        settle(*m_db);
    }
};

QString fsyncOf(Database &db)
{
    return db.dialect().isPostgres() ? db.scalar(QStringLiteral("SELECT current_setting('fsync')")).toString() : QStringLiteral("-");
}

// One workstation: its own connection and engine, saving sales of all the
// shared goods until the deadline.
void workstation(const ConnectionSettings &settings, int seat, QDeadlineTimer deadline, WorkstationOutcome &outcome)
{
    const TAppDetail app = workstationLogin(kUser, solarDate(0));
    Workstation station(settings, app);
    DocumentEngineContext &ctx = *station.ctx;
    printPrompts(ctx.prompts);
    for (qint64 n = (seat + 1) * kSalesPerSeat; !deadline.hasExpired(); ++n) {
        InvoiceSale sale(ctx, n, kSharedGoods, QStringLiteral("W%1").arg(n), kSharedGoods, solarDate(0));
        if (sale.save(true))
            ++outcome.saved;
        else
            ++outcome.failed;
    }
}

void eightCounters(bool postgres)
{
    if (!postgres) {
        std::printf("  SQLite     the eight workstations run on PostgreSQL only\n");
        return;
    }
    SharedGoodsCompany company(postgres, kSharedGoods);
    const int seconds = qEnvironmentVariableIsSet("BENCH_SECONDS") ? qEnvironmentVariableIntValue("BENCH_SECONDS")
                                                                   : kSecondsByDefault;
    WorkstationOutcome outcome;
    const QDeadlineTimer deadline(qint64(seconds) * 1000);
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int seat = 0; seat < kWorkstations; ++seat) {
        threads.emplace_back(QThread::create(workstation, company.db().settings(), seat, deadline, std::ref(outcome)));
        threads.back()->start();
    }
    for (auto &t : threads)
        t->wait();
    const double elapsed = double(timer.elapsed()) / 1000.0;
    const QString fsync = fsyncOf(company.db());
    std::printf("  PostgreSQL fsync %s: %d workstations selling the same %d goods: %d saved, %d failed in %.1f s "
                "= %.0f saves/s (aim >= %d)\n",
                qPrintable(fsync), kWorkstations, kSharedGoods, outcome.saved.load(), outcome.failed.load(), elapsed,
                outcome.saved.load() / elapsed, fsync == QLatin1String("on") ? 200 : 400);
    checkSales(company.db());
}

// 6,000 sales of one goods item on one day from one workstation, timed by
// the thousand.
void oneDay(bool postgres)
{
    SharedGoodsCompany company(postgres, 1);
    const TAppDetail app = workstationLogin(kUser, solarDate(0));
    Workstation station(company.db().settings(), app);
    printPrompts(station.ctx->prompts);
    std::vector<double> batches;
    QElapsedTimer timer;
    for (int n = 0; n < kDaySales; ++n) {
        if (n % kDayBatch == 0)
            timer.start();
        InvoiceSale sale(*station.ctx, n + 1, 1, QStringLiteral("D%1").arg(n + 1), 1, solarDate(0));
        sale.save(true);
        if ((n + 1) % kDayBatch == 0)
            batches.push_back(double(timer.elapsed()) / 1000.0);
    }
    std::printf("  %-10s fsync %s: %d sales of one goods item on one day, by the thousand (s):",
                postgres ? "PostgreSQL" : "SQLite", qPrintable(fsyncOf(company.db())), kDaySales);
    for (double b : batches)
        std::printf(" %.2f", b);
    std::printf("\n             first thousand %.0f saves/s, last thousand %.0f saves/s (aim: the last no slower)\n",
                kDayBatch / batches.front(), kDayBatch / batches.back());
    checkSales(company.db());
}

// BENCH_PART=counters or day runs one part alone.
void measure(bool postgres)
{
    const QString part = qEnvironmentVariable("BENCH_PART");
    if (part != QLatin1String("day"))
        eightCounters(postgres);
    if (part != QLatin1String("counters"))
        oneDay(postgres);
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runOnEngines(argc, argv, measure);
}
