// Backup and restore of a company with 1,000,000 voucher rows (aim: each
// under 10 s). Prints the time of each.
//
//   build/bin/bench_backup_restore                     (SQLite)
//   scripts/with-test-postgres build/bin/bench_backup_restore postgres
#include "database/CompanySchema.h"
#include "database/engine/EngineBackup.h"
#include "database/engine/EngineRestore.h"
#include "platform/data/Database.h"
#include "support/ScratchDatabase.h"
#include "ManyVoucherRows.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Fills a scratch database, writes it to a backup file, restores that file into the same database
// and prints both times. The engine comes from the first argument, and the exit code tells whether
// the voucher rows are there after the restore.
constexpr int kRows = 1000000;

void fillRows(Database &db)
{
    db.beginTransaction();
    bench::fillVoucherRows(db, kRows);
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString engine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("sqlite");
    // Stops with the reason and exit code 1 when the engine cannot be used, before any database is
    // made.
    if (!ScratchDatabase::available(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(ScratchDatabase::reason(engine)));
        return 1;
    }
    ScratchDatabase scratch(engine);
    Database &db = scratch.db();
    CompanySchema::upgrade(db);
    fillRows(db);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("bench.bak"));
    // The backup must come first, as the restore reads its file.
    const double backup = bench::seconds([&] { EngineBackup::write(db, db.settings(), file); });
    const double restore = bench::seconds([&] { EngineRestore(db).restore(file); });
    const qint64 rows = db.scalar(QStringLiteral("SELECT COUNT(*) FROM RowDoc")).toLongLong();
    std::printf("%s: backup %.2f s, restore %.2f s of %lld voucher rows (aim: under 10 s each)\n",
                qPrintable(engine), backup, restore, rows);
    // A restore that leaves fewer rows than were asked for fails the run; slow times do not.
    return rows >= kRows ? 0 : 1;
}
