// The chart of accounts on a company of 5,000 accounts and 1,000,000 voucher
// rows (SQLite): the remaining balance of one account (aim: under 5 ms) and
// the account picker's search as the user types (aim: under 20 ms a key).
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/vocabulary/AccountCodes.h"
#include "hub/pickers/PickerSearch.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/MemoryTable.h"
#include "platform/data/ProcedureRegistry.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cstdio>

namespace {

// Builds one SQLite company on first use and shares it between a set of plainly timed figures and
// the registered benchmarks. The chart is created account by account through the connection's
// procedure, and the leaf ids it collects are then the accounts that the voucher rows and the
// balance calls pick from. The picker list is also loaded once and kept, so searches are timed
// without its load. The figures run first and so pay for the building before any benchmark starts.
constexpr int kLedgers = 50;
constexpr int kSubsPerLedger = 10;
constexpr int kLeavesPerSub = 9;   // 50 + 500 + 4,500 = 5,050 accounts
// Times kRowsPerVoucher this makes the 1,000,000 rows.
constexpr int kVouchers = 100000;
constexpr int kRowsPerVoucher = 10;

// Members are destroyed in reverse order: the connection goes before the registry and database it
// was made from, and the folder goes last, after the database file in it is closed.
struct Company
{
    QTemporaryDir dir;
    std::unique_ptr<Database> db;
    ProcedureRegistry registry;
    std::unique_ptr<CompanyConnection> connection;
    QList<qint64> leaves;

    // The order matters: the schema and the registered procedures must be there before buildChart
    // calls one, and buildVouchers draws from the leaves that buildChart collects.
    Company()
    {
        db = std::make_unique<Database>(ConnectionSettings::sqlite(dir.filePath(QStringLiteral("bench.sqlite"))));
        db->open();
        CompanySchema::upgrade(*db);
        registerDatabaseProcedures(registry);
        connection = std::make_unique<CompanyConnection>(registry, *db);
        QElapsedTimer timer;
        timer.start();
        buildChart();
        buildVouchers();
        std::printf("company built: %lld accounts, %d voucher rows in %lld ms\n",
                    db->scalar(QStringLiteral("SELECT COUNT(*) FROM MainAcc")).toLongLong(), kVouchers * kRowsPerVoucher,
                    timer.elapsed());
    }

    // Returns the procedure's Expr1, which buildChart passes on as the parent id of the next
    // level. The Shakhes value is the last five digits of the code: 10101001 gives 1001, so it can
    // repeat under different ledgers while the full code does not.
    qint64 create(qint64 parent, qint64 code, const QString &name, int group)
    {
        return connection
            ->call(QStringLiteral("AA_CreateEdit_Acc"),
                   {{QStringLiteral("@Id_In"), 0}, {QStringLiteral("@Shakhes_In"), code % 100000},
                    {QStringLiteral("@CodeAcc_In"), code}, {QStringLiteral("@NameAcc_In"), name},
                    {QStringLiteral("@LvAcc_In"), 0}, {QStringLiteral("@SubAcc_In"), 0},
                    {QStringLiteral("@ID_Up_In"), parent}, {QStringLiteral("@VisableRow_In"), 1},
                    {QStringLiteral("@CodeGroup4Acc01"), group}, {QStringLiteral("@Ts4StatusType_In"), 11},
                    {QStringLiteral("@Ts4Nature_In"), 11}, {QStringLiteral("@Ts4Tafsili_In"), 12},
                    {QStringLiteral("@CostCentral_In"), 12}, {QStringLiteral("@ProjectCentral_In"), 12},
                    {QStringLiteral("@IDYears_In"), AccountCodes::kAllPeriods},
                    {QStringLiteral("@Work_ID"), AccountCodes::kCreate}})
            .Expr1();
    }

    // The fixed seed gives a build the same names on each run, so timings stay comparable. The
    // running number n ends each name and keeps it unique.
    void buildChart()
    {
        const QStringList words{QStringLiteral("صندوق"), QStringLiteral("بانک"),  QStringLiteral("مشتری"),
                                QStringLiteral("تهران"), QStringLiteral("شعبه"),  QStringLiteral("فروش"),
                                QStringLiteral("خرید"),  QStringLiteral("انبار"), QStringLiteral("پیش دریافت")};
        QRandomGenerator random(1403);
        const auto name = [&](int n) {
            return words.at(random.bounded(int(words.size()))) + QLatin1Char(' ')
                   + words.at(random.bounded(int(words.size()))) + QLatin1Char(' ') + QString::number(n);
        };
        int n = 0;
        for (int l = 1; l <= kLedgers; ++l) {
            // Groups cycle from 1 to 9, and the ledger number rises after each full cycle: l = 1
            // gives code 101, l = 10 gives 102, l = 50 gives 506.
            const int group = 1 + (l - 1) % 9;
            const qint64 ledgerCode = group * 100 + (l - 1) / 9 + 1;
            const qint64 ledger = create(0, ledgerCode, name(++n), group);
            for (int s = 1; s <= kSubsPerLedger; ++s) {
                // Each level appends digits to its parent's code: ledger 101 has subs 10101 to
                // 10110, and sub 10101 has leaves 10101001 to 10101009.
                const qint64 subCode = ledgerCode * 100 + s;
                const qint64 sub = create(ledger, subCode, name(++n), 0);
                for (int f = 1; f <= kLeavesPerSub; ++f)
                    leaves << create(sub, subCode * 1000 + f, name(++n), 0);
            }
        }
    }

    void buildVouchers()
    {
        QRandomGenerator random(7);
        // One transaction for all the inserts; without it SQLite would commit each of the
        // 1,100,000 statements on its own.
        db->beginTransaction();
        QSqlQuery header(db->handle());
        // The id is given explicitly, so the rows below can refer to voucher v without reading it
        // back. Both statements are prepared once and bound by position, so the order of the bind
        // calls must match the columns.
        header.prepare(QStringLiteral("INSERT INTO MainDoc (id, DocDate, YearsID, Ts4StatusDoc) VALUES (?, ?, 1, 11)"));
        QSqlQuery row(db->handle());
        row.prepare(QStringLiteral("INSERT INTO RowDoc (Id_Main, Id_Acc, RialBed, RialBes) VALUES (?, ?, ?, ?)"));
        for (int v = 1; v <= kVouchers; ++v) {
            header.addBindValue(v);
            // Days stop at 28, and zero padding makes text order the same as date order. Voucher 1
            // gets 1403/02/02, voucher 12 gets 1403/01/13.
            header.addBindValue(QStringLiteral("1403/%1/%2").arg(1 + v % 12, 2, 10, QLatin1Char('0')).arg(1 + v % 28, 2, 10, QLatin1Char('0')));
            header.exec();
            for (int r = 0; r < kRowsPerVoucher; ++r) {
                const qint64 amount = qint64(random.bounded(1, 100000)) * 1000;
                row.addBindValue(v);
                row.addBindValue(leaves.at(random.bounded(int(leaves.size()))));
                // Even rows are debits and odd rows credits, five of each to a voucher.
                row.addBindValue(r % 2 == 0 ? amount : 0);
                row.addBindValue(r % 2 == 0 ? 0 : amount);
                row.exec();
            }
        }
        db->commit();
        // Gives SQLite's query planner statistics on the filled tables.
        db->execDdl(QStringLiteral("ANALYZE"));
    }
};

// Built by the first caller, which should therefore call it before starting a timer.
Company &company()
{
    static Company c;
    return c;
}

DataSet remain(qint64 account)
{
    return company().connection->call(
        QStringLiteral("AG_GetRemain1Acc"),
        {{QStringLiteral("@IdAcc_In"), account}, {QStringLiteral("@StartDate"), QStringLiteral("1300/01/01")},
         {QStringLiteral("@EndDate"), QStringLiteral("1500/01/01")}, {QStringLiteral("@Ts4_SubAcc"), 1},
         {QStringLiteral("@ShakhesAcc_In"), 0}, {QStringLiteral("@YearsID_In"), 1}});
}

// Loaded on the first call and returned by reference afterwards.
const DataSet &pickerList()
{
    static const DataSet list = company().connection->call(
        QStringLiteral("AV_MainAcc"),
        {{QStringLiteral("@IdAcc_In"), 0}, {QStringLiteral("@ShakhesAcc_In"), 0}, {QStringLiteral("@SubAcc_In"), 0},
         {QStringLiteral("@LvAcc_In"), 0}, {QStringLiteral("@IdUpAcc_In"), 0}, {QStringLiteral("@ShowGroupAcc_In"), 2},
         {QStringLiteral("@VisableRow_In"), 0}, {QStringLiteral("@ShowAllCol"), AccountCodes::kShowAllCol},
         {QStringLiteral("@Ts4Tafsili_In"), 0}, {QStringLiteral("@IDYears_In"), 1}});
    return list;
}

// The step of 37 shares no factor with the 4,500 leaves, so each leaf is asked for once before any
// repeats.
void BM_RemainOfOneAccount(benchmark::State &state)
{
    Company &c = company();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(remain(c.leaves.at((i++ * 37) % c.leaves.size())));
    }
}
BENCHMARK(BM_RemainOfOneAccount)->Unit(benchmark::kMillisecond);

// The picker's list as the account picker loads it, searched by name words.
void BM_PickerSearchPerKey(benchmark::State &state)
{
    const DataSet &list = pickerList();
    MemoryTable table;
    table.load(list);
    const int field = table.fieldIndex(QStringLiteral("SearchName"));
    const QString typed = QStringLiteral("مشتری تهران 12");
    qint64 keys = 0;
    for (auto _ : state) {
        // Each pass starts again from the full list.
        table.clearFilter();
        for (int n = 1; n <= typed.size(); ++n) {
            table.setFilter(PickerSearch::predicate(field, PickerSearch::words(typed.left(n), true)));
            benchmark::DoNotOptimize(table.RecordCount());
            ++keys;
        }
    }
    state.counters["keys"] = double(keys);
    state.counters["rows"] = double(list.RecordCount());
}
BENCHMARK(BM_PickerSearchPerKey)->Unit(benchmark::kMillisecond);

// Plain timings, printed once, for the figures asked of this subsystem.
void printFigures()
{
    Company &c = company();
    QElapsedTimer t;
    constexpr int kCalls = 500;
    t.start();
    for (int i = 0; i < kCalls; ++i)
        remain(c.leaves.at((i * 53) % c.leaves.size()));
    std::printf("AG_GetRemain1Acc, one account: %.3f ms a call (aim < 5 ms)\n", double(t.nsecsElapsed()) / 1e6 / kCalls);
    t.restart();
    // The first row is the level 1 account with the lowest id. Its lookup runs inside the timed
    // span.
    remain(c.db->scalar(QStringLiteral("SELECT id FROM MainAcc WHERE Lv_Acc = 1 ORDER BY id")).toLongLong());
    std::printf("AG_GetRemain1Acc, a ledger account with its branch: %.3f ms\n", double(t.nsecsElapsed()) / 1e6);

    MemoryTable table;
    table.load(pickerList());
    const int field = table.fieldIndex(QStringLiteral("SearchName"));
    const QString typed = QStringLiteral("مشتری تهران 12");
    double worst = 0;
    double total = 0;
    for (int n = 1; n <= typed.size(); ++n) {
        t.restart();
        table.setFilter(PickerSearch::predicate(field, PickerSearch::words(typed.left(n), true)));
        table.RecordCount();
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // The average can hide one slow prefix, so the slowest key is kept as well.
        worst = std::max(worst, ms);
        total += ms;
    }
    std::printf("picker search over %d accounts: %.3f ms a key on average, %.3f ms the slowest key (aim < 20 ms)\n",
                int(pickerList().RecordCount()),
                total / typed.size(), worst);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Runs before the benchmark library reads its arguments, so a benchmark filter does not affect
    // these figures.
    printFigures();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
