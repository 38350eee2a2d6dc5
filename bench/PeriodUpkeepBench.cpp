// The administrator's repairs on a company with 1,000,000 voucher rows and
// 1,000,000 goods movements (aim: each under 10 s): the index rebuild, the
// re-posting at moving average, the opening voucher of the next period and
// deleting the period's documents. Prints the time of each.
//
//   build/bin/bench_period_upkeep                     (SQLite)
//   scripts/with-test-postgres build/bin/bench_period_upkeep postgres
#include "database/CompanySchema.h"
#include "database/DatabaseProcedures.h"
#include "database/vocabulary/UpkeepGuard.h"
#include "database/vocabulary/YearsGuard.h"
#include "platform/data/CompanyConnection.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/ScratchDatabase.h"
#include "ManyVoucherRows.h"

#include <QCoreApplication>
#include <cstdio>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds a scratch company on the engine named by the first argument and times four upkeep jobs on
// it, each called through the procedure registry. The steps form a chain: the re-posting works on
// the goods rows that fill inserted, the opening carries period 1 into period 2, and the deletion
// runs last because it takes away the documents of period 1. The exit code judges results, not
// times, so a slow run can still return 0.
constexpr int kRows = 1000000;
// The row insert in fill writes kRows / kDocuments as the literal 100, so a change to either
// constant has to be carried over there.
constexpr int kDocuments = 10000;
constexpr int kGoods = 1000;

// Two periods; the first holds the vouchers and the goods documents:
// purchases of every goods item first, then sales and purchases in turn.
void fill(Database &db)
{
    db.beginTransaction();
    db.exec(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (1, '1403/01/01', '1403/12/30'), "
            "(2, '1404/01/01', '1404/12/29')"_s);
    bench::fillVoucherRows(db, kRows);
    // Integer division spreads the documents over the twelve months in the order of i: i = 833
    // gives 1 + 9996 / 10000 = month 1, i = 834 gives month 2 and the last, 9999, gives 12. The
    // CASE pads months below 10 to two digits.
    db.exec(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate, YearsID) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :docs - 1) "
            "SELECT CASE WHEN i < 100 OR i % 2 = 0 THEN 7 ELSE 6 END, "
            "'1403/' || CASE WHEN 1 + i * 12 / :docs < 10 THEN '0' ELSE '' END || CAST(1 + i * 12 / :docs AS VARCHAR(2)) "
            "|| '/10', 1 FROM n"_s,
            {{u"docs"_s, kDocuments}});
    // Id_Main counts on the documents having the ids 1 to 10,000. Ten documents pass once over the
    // goods, so the first 100 buy 10 * 1000 = 10,000 of each item; the later 9,900 hold each item
    // 990 times at 3, so sales take at most 2,970 and the stock covers them.
    db.exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Fee) "
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < :count - 1) "
            "SELECT 1 + i / 100, 1 + i % :goods, CASE WHEN (i / 100) < 100 THEN 1000 ELSE 3 END, 100 + i % 7 FROM n"_s,
            {{u"count"_s, kRows}, {u"goods"_s, kGoods}});
    db.commit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString engine = argc > 1 ? QString::fromLocal8Bit(argv[1]) : u"sqlite"_s;
    if (!ScratchDatabase::available(engine)) {
        std::fprintf(stderr, "%s\n", qPrintable(ScratchDatabase::reason(engine)));
        return 1;
    }
    ScratchDatabase scratch(engine);
    Database &db = scratch.db();
    CompanySchema::upgrade(db);
    ProcedureRegistry registry;
    registerDatabaseProcedures(registry);
    CompanyConnection company(registry, db);
    fill(db);
    const double reindex = bench::seconds([&] {
        company.call(u"ZZ_UpRebuildIndexTB"_s, {{u"@IDWork"_s, UpkeepGuard::kRebuildIndexes}});
    });
    qint64 answer = 0;
    const double repost = bench::seconds([&] {
        answer = company
                     .call(u"GG_ReBuildWorkStuffAndDoc_AVGFee"_s,
                           {{u"@ID4Type_AVG"_s, 1}, {u"@YearsID_In"_s, 1},
                            {u"@IDWork"_s, UpkeepGuard::kRepostAtAverage}})
                     .Expr1();
    });
    // One figure covers two calls: the opening voucher, then the stock carried over from period 1
    // to period 2.
    const double opening = bench::seconds([&] {
        company.call(u"AA_Create_DocOpened4AccPerpetual"_s,
                     {{u"@YearsID_ThatClosed"_s, 1}, {u"@YearsID4_Opened"_s, 2}, {u"@Explanation_Doc"_s, QString()},
                      {u"@RowDesc_Doc"_s, u"مانده"_s}, {u"@DayNum_Doc"_s, 1}, {u"@IdCreateUser_In"_s, 1},
                      {u"@ID4_Inp"_s, YearsGuard::kOpeningVoucher}});
        company.call(u"AU_FirstRemainStuff_FromOldYears"_s,
                     {{u"@YearsID_Old"_s, 1}, {u"@YearsID_New"_s, 2}, {u"@TS4_AVGFee"_s, 1},
                      {u"@Ts4_UpDateRemain"_s, 0}, {u"@ID4_Work"_s, YearsGuard::kCarryStock}});
    });
    // Counted before the deletion, because the exit code needs the kardex as the re-posting left
    // it.
    const qint64 kardex = db.scalar(u"SELECT COUNT(*) FROM StuffKardex WHERE YearsID = 1"_s).toLongLong();
    const double removal = bench::seconds([&] {
        company.call(u"AD_DelOrTruncateDocComp"_s, {{u"@YearsID_In"_s, 1},
                                                    {u"@Ts4AllYears"_s, UpkeepGuard::kThisPeriod},
                                                    {u"@IDWork"_s, UpkeepGuard::kDeleteDocuments}});
    });
    // Counts the rows of every period. All goods documents belong to period 1, so deleting that
    // period has to bring this to 0.
    const qint64 left = db.scalar(u"SELECT COUNT(*) FROM RowWorkOnStuff"_s).toLongLong();
    std::printf("%s: index rebuild %.2f s, re-posting %.2f s (%lld kardex rows), next period's opening %.2f s, "
                "deleting the period %.2f s (aim: under 10 s each)\n",
                qPrintable(engine), reindex, repost, kardex, opening, removal);
    return answer == UpkeepGuard::kRepostDone && kardex >= kRows && left == 0 ? 0 : 1;
}
