// Sales saved at once by several PostgreSQL workstations, each on its own
// connection, through the whole document save (header, rows, voucher, stock).
// Every sale takes the next number of its kind and the next voucher number of
// the year, so the workstations meet on those two counters. Prints the saves
// a second for one workstation and for eight (aim: at least 200 in total).
//
//   VARDA_TEST_PG="host=127.0.0.1 port=... user=postgres" build/bin/bench_numbering [seconds]
//   (scripts/with-test-postgres starts a throwaway server and sets it)
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "shared/TAppDetail.h"
#include "hub/documents/DocumentEngineContext.h"
#include "hub/documents/FinalSave.h"
#include "hub/documents/InvoiceRows.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/ScratchDatabase.h"
#include "Workstation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

constexpr qint64 kCustomer = 3001;
constexpr qint64 kSales = 4001;
constexpr int kUser = 7;
constexpr int kGoods = 50;

void prepareCompany(Database &db)
{
    CompanySchema::upgrade(db);
    for (int role : {6, 62, 63})
        db.exec(QStringLiteral("INSERT INTO AccAuto (Id_User, Id_Unit, Id_Acc, ID_Input) VALUES (:u, :r, :a, 11)"),
                {{QStringLiteral("u"), kUser}, {QStringLiteral("r"), role}, {QStringLiteral("a"), kSales}});
}

using Outcome = bench::WorkstationOutcome;

// One workstation: its own connection and engine, saving one-line sales of
// goods from a small shop's shelf until the deadline.
void workstation(const ConnectionSettings &settings, int seat, QDeadlineTimer deadline, Outcome &outcome)
{
    const TAppDetail app = bench::workstationLogin(kUser, QStringLiteral("1403/05/10"));
    Workstation station(settings, app);
    Database &db = station.db;
    DocumentEngineContext &ctx = *station.ctx;
    for (int i = 0; !deadline.hasExpired(); ++i) {
        InvoiceRows lines(db, ctx);
        lines.addLine(1 + (seat * 7 + i) % kGoods, 1 + i % 3, 150000 + i);
        if (FinalSave(ctx).PRO_SaveFinalLV_OtherSaveDoc(lines.request(6, kCustomer)))
            ++outcome.saved;
        else
            ++outcome.failed;
    }
}

// Saves a second over the period with the given number of workstations.
double run(Database &db, int workstations, int seconds)
{
    Outcome outcome;
    const QDeadlineTimer deadline(seconds * 1000);
    QElapsedTimer timer;
    timer.start();
    std::vector<std::unique_ptr<QThread>> threads;
    for (int seat = 0; seat < workstations; ++seat) {
        threads.emplace_back(QThread::create(workstation, db.settings(), seat, deadline, std::ref(outcome)));
        threads.back()->start();
    }
    for (auto &t : threads)
        t->wait();
    const double rate = outcome.saved * 1000.0 / double(timer.elapsed());
    const int numbers = db.scalar(QStringLiteral("SELECT COUNT(DISTINCT Id_WokInput) FROM MainWorkOnStuff")).toInt();
    const int headers = db.scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkOnStuff")).toInt();
    const int highest = db.scalar(QStringLiteral("SELECT MAX(Id_WokInput) FROM MainWorkOnStuff")).toInt();
    std::printf("%d workstation(s): %d sales in %.1f s = %.0f saves/s (%d failed; numbers %s)\n", workstations,
                outcome.saved.load(), timer.elapsed() / 1000.0, rate, outcome.failed.load(),
                numbers == headers && highest == headers ? "distinct and gapless" : "WRONG");
    return rate;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 10;
    if (!ScratchDatabase::available(QStringLiteral("postgres"))) {
        std::fprintf(stderr, "%s\n", qPrintable(ScratchDatabase::reason(QStringLiteral("postgres"))));
        return 1;
    }
    for (int workstations : {1, 8}) {
        ScratchDatabase company(QStringLiteral("postgres"));
        prepareCompany(company.db());
        run(company.db(), workstations, seconds);
    }
    return 0;
}
