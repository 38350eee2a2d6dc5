// Creating or editing a fiscal period with its opening voucher and opening
// stock, one transaction.

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/goods/StockLedger.h"
#include "database/vocabulary/YearsGuard.h"
#include "database/vouchers/VoucherBooks.h"
#include "support/RefusedWrites.h"
#include "upkeep/PeriodCreation.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kTea = 501;

class PeriodCreationTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        if (!openCompany(registerDatabaseProcedures))
            return;
        current = connection
                      ->call(u"AA_CreateEdit_YearsTb"_s,
                             {{u"@ID_In"_s, 0}, {u"@YearsID"_s, 1}, {u"@YearsID_Old"_s, 0},
                              {u"@StartD"_s, u"1402/01/01"_s}, {u"@FinishD"_s, u"1402/12/29"_s}, {u"@UserID"_s, 1},
                              {u"@StatusYears"_s, 1}, {u"@WorkID"_s, YearsGuard::kCreate},
                              {u"@ID4Inp"_s, YearsGuard::kID4Inp}})
                      .Expr1();
        // The ledger below is given no period of its own, so the one just made must have got the
        // key StockLedger::kYears; if not, SetUp() stops here.
        ASSERT_EQ(current, StockLedger::kYears);
        VoucherBooks books(db());
        const qint64 voucher = books.voucher(int(current), {u"1402/03/01"_s});
        // Account 10 with 700 in debit and account 30 with 700 in credit are the balances, and six
        // of kTea at 120 the stock, that the tests look for in the opening of the next period.
        books.row(voucher, 10, 700, 0);
        books.row(voucher, 30, 0, 700);
        StockLedger ledger(db(), *connection);
        ledger.document(7, u"1402/02/01"_s, {{kTea, 6, 120}});
        ledger.repostAll();
    }

    // A key of 0 asks for a new period; another key edits that one. The number is what YearsTb
    // holds as YearsID, while MainDoc and DetailStuff4Variable are searched by the key in their
    // YearsID column. carryBalances keeps its default unless a test sets it.
    PeriodCreation::Request request(qint64 key, int number, const QString &start, const QString &end)
    {
        PeriodCreation::Request r;
        r.key = key;
        r.number = number;
        r.currentNumber = 1;
        r.currentKey = current;
        r.start = start;
        r.end = end;
        r.user = 1;
        r.goods = PeriodCreation::Goods::StockOnly;
        r.rowDescription = u"مانده حساب از دوره پیشین مالی"_s;
        return r;
    }

    // 1403 is a leap year in the Persian calendar, so its last day is 12/30, while 1402 ends on
    // 12/29.
    PeriodCreation::Request nextPeriod() { return request(0, 2, u"1403/01/01"_s, u"1403/12/30"_s); }

    // Puts the whole table into one text, periods parted by semicolons, so a single comparison
    // notices a changed, added or missing period.
    QString periods()
    {
        return StockLedger::asText(db().query(u"SELECT YearsID, StartD, FinishD FROM YearsTb ORDER BY id"_s))
            .join(u";"_s);
    }

    qint64 count(const QString &sql) { return db().scalar(sql).toLongLong(); }

    // Takes back what refuseWritesTo() set on the table.
    void allowWritesTo(const QString &table)
    {
        // The names must match those refuseWritesTo() gives. For RowDoc, PostgreSQL has one
        // trigger, refuse_RowDoc; SQLite has one for each event, refuse_RowDoc_INSERT and
        // refuse_RowDoc_UPDATE, and its DROP TRIGGER takes no table.
        if (db().dialect().isPostgres()) {
            db().execDdl(u"DROP TRIGGER refuse_%1 ON %1"_s.arg(table));
            return;
        }
        for (const char *event : {"INSERT", "UPDATE"})
            db().execDdl(u"DROP TRIGGER refuse_%1_%2"_s.arg(table, QLatin1String(event)));
    }

    qint64 current = 0;
};

TEST_P(PeriodCreationTest, ANewPeriodOpensWithTheBalancesAndTheStock)
{
    QList<int> marks;
    const PeriodCreation::Outcome outcome =
        PeriodCreation(*connection, db(), [&marks](int mark) { marks << mark; }).run(nextPeriod());
    ASSERT_TRUE(outcome.ok()) << outcome.error.toStdString();
    EXPECT_EQ(marks, (QList<int>{20, 50, 75, 100}));
    EXPECT_EQ(periods(), u"1|1402/01/01|1402/12/29;2|1403/01/01|1403/12/30"_s);
    EXPECT_EQ(StockLedger::asText(db().query(
                  u"SELECT r.Id_Acc, r.RialBed, r.RialBes FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main "
                  "WHERE d.YearsID = :y AND d.DocType = 11 ORDER BY r.Id_Acc"_s,
                  {{u"y"_s, outcome.key}})),
              (QStringList{u"10|700|0"_s, u"30|0|700"_s}));
    EXPECT_EQ(StockLedger::asText(db().query(u"SELECT Id_Stuff, CAST(FirstStoreUnit01 AS BIGINT), FirstFeeUnit01 "
                                             "FROM DetailStuff4Variable WHERE YearsID = :y"_s,
                                             {{u"y"_s, outcome.key}})),
              QStringList{u"501|6|120"_s});
}

// A stage that fails leaves the company as it was: no period, no voucher,
// no stock; the message names the stage.
TEST_P(PeriodCreationTest, AFailedStageLeavesNoPeriod)
{
    // DetailStuff4Variable is refused twice: with StockOnly the stock stage fails on it, with
    // NoStock the goods stage does, and the message has to tell the two apart.
    const struct
    {
        QString refused;
        PeriodCreation::Goods goods;
        QString message;
    } cases[] = {
        {u"RowDoc"_s, PeriodCreation::Goods::StockOnly, PeriodCreation::voucherFailed()},
        {u"DetailStuff4Variable"_s, PeriodCreation::Goods::StockOnly, PeriodCreation::stockFailed()},
        {u"DetailStuff4Variable"_s, PeriodCreation::Goods::NoStock, PeriodCreation::goodsFailed()},
    };
    for (const auto &c : cases) {
        refuseWritesTo(db(), c.refused);
        PeriodCreation::Request r = nextPeriod();
        r.goods = c.goods;
        const PeriodCreation::Outcome outcome = PeriodCreation(*connection, db()).run(r);
        EXPECT_EQ(outcome.error, c.message) << c.refused.toStdString();
        EXPECT_EQ(outcome.key, 0);
        EXPECT_EQ(periods(), u"1|1402/01/01|1402/12/29"_s);
        // The one voucher is from SetUp(). The next two counts leave out period 1, which was there
        // before the run.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM MainDoc"_s), 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM YearsUser WHERE YearsID <> 1"_s), 0);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM DetailStuff4Variable WHERE YearsID <> 1"_s), 0);
        // The rounds share one company, so the refusal has to go before the next one. The checks
        // above are EXPECTs, so a failed one still gets here.
        allowWritesTo(c.refused);
    }
}

// An existing period takes the opening voucher only when asked; the
// current period's own dates change alone.
TEST_P(PeriodCreationTest, AnExistingPeriodTakesTheBalancesOnlyWhenAsked)
{
    const qint64 next = PeriodCreation(*connection, db()).run(nextPeriod()).key;
    ASSERT_GT(next, 0);
    // Removes the opening rows but keeps the voucher's header. The two rows counted later must
    // then have come from the edit with carryBalances.
    db().exec(u"DELETE FROM RowDoc WHERE Id_Main IN (SELECT id FROM MainDoc WHERE YearsID = :y)"_s, {{u"y"_s, next}});
    PeriodCreation::Request edit = request(next, 2, u"1403/01/01"_s, u"1403/12/29"_s);
    ASSERT_TRUE(PeriodCreation(*connection, db()).run(edit).ok());
    const QString openingRows = u"SELECT COUNT(*) FROM RowDoc r JOIN MainDoc d ON d.id = r.Id_Main "
                                "WHERE d.YearsID = %1 AND d.DocType = 11"_s.arg(next);
    EXPECT_EQ(count(openingRows), 0);
    edit.carryBalances = true;
    ASSERT_TRUE(PeriodCreation(*connection, db()).run(edit).ok());
    EXPECT_EQ(count(openingRows), 2);

    // The current period is itself the source of the balances. Even with carryBalances set it gets
    // no opening voucher: its one voucher is still that of SetUp(), and just the end date moves
    // from 12/29 to 12/28.
    PeriodCreation::Request own = request(current, 1, u"1402/01/01"_s, u"1402/12/28"_s);
    own.carryBalances = true;
    ASSERT_TRUE(PeriodCreation(*connection, db()).run(own).ok());
    EXPECT_EQ(periods(), u"1|1402/01/01|1402/12/28;2|1403/01/01|1403/12/29"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM MainDoc WHERE YearsID = 1"_s), 1);
}

// An answer of 0 (a period that is not there) is an error, not a silence.
TEST_P(PeriodCreationTest, APeriodThatCannotBeWrittenIsAnError)
{
    // 987 is no key in YearsTb, so this asks to edit a period that does not exist.
    const PeriodCreation::Outcome outcome =
        PeriodCreation(*connection, db()).run(request(987, 5, u"1405/01/01"_s, u"1405/12/29"_s));
    EXPECT_EQ(outcome.error, PeriodCreation::periodFailed());
    EXPECT_EQ(periods(), u"1|1402/01/01|1402/12/29"_s);
}

VARDA_ON_BOTH_ENGINES(PeriodCreationTest);

} // namespace
