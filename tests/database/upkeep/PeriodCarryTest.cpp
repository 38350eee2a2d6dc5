// The opening voucher and the opening stock a new fiscal period takes over
// from the period it follows.

#include "database/CompanyEngineTest.h"
#include "database/DatabaseProcedures.h"
#include "database/goods/StockLedger.h"
#include "database/vocabulary/YearsGuard.h"
#include "database/vouchers/VoucherBooks.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kUser = 1;
constexpr qint64 kTea = 501;
constexpr qint64 kRice = 502;

// Sets up a company with two consecutive fiscal periods and wraps the period procedures, so that a
// test supplies only the values it varies. Data is written under the old period, a helper carries
// it over, and the two readers return the result as lines of text that compare in one step.
class PeriodCarryTest : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // Without an open company there is no connection to call through, so the periods are left
        // uncreated and both ids stay 0.
        if (!openCompany(registerDatabaseProcedures))
            return;
        // The old period is created first because the stock test asserts that its id equals
        // StockLedger::kYears. The other order would normally hand that id to the new period.
        oldPeriod = createPeriod(1, u"1402/01/01"_s, u"1402/12/29"_s);
        newPeriod = createPeriod(2, u"1403/01/01"_s, u"1403/12/30"_s);
    }

    // The number (1 or 2) and the returned value are different things. The returned value is what
    // the tests store as YearsID in vouchers and pass to the carry procedures.
    qint64 createPeriod(int number, const QString &start, const QString &end)
    {
        return connection
            ->call(u"AA_CreateEdit_YearsTb"_s,
                   {{u"@ID_In"_s, 0}, {u"@YearsID"_s, number}, {u"@YearsID_Old"_s, 0}, {u"@StartD"_s, start},
                    {u"@FinishD"_s, end}, {u"@UserID"_s, kUser}, {u"@StatusYears"_s, 1},
                    {u"@WorkID"_s, YearsGuard::kCreate}, {u"@ID4Inp"_s, YearsGuard::kID4Inp}})
            .Expr1();
    }

    // The default guard is the operation code the procedure accepts. It is a parameter so that a
    // test can pass a wrong code and expect the refusal.
    qint64 openingVoucher(int guard = YearsGuard::kOpeningVoucher)
    {
        return connection
            ->call(u"AA_Create_DocOpened4AccPerpetual"_s,
                   {{u"@YearsID_ThatClosed"_s, oldPeriod}, {u"@YearsID4_Opened"_s, newPeriod},
                    {u"@Explanation_Doc"_s, QString()}, {u"@RowDesc_Doc"_s, u"مانده حساب از دوره پیشین مالی"_s},
                    {u"@DayNum_Doc"_s, 1}, {u"@IdCreateUser_In"_s, kUser}, {u"@ID4_Inp"_s, guard}})
            .Expr1();
    }

    // The work code picks the outcome: kCarryStock brings over quantities and costs,
    // kGoodsWithoutStock sets the opening rows to zero, and the unknown code tried below throws.
    void carryStock(int work)
    {
        connection->call(u"AU_FirstRemainStuff_FromOldYears"_s,
                         {{u"@YearsID_Old"_s, oldPeriod}, {u"@YearsID_New"_s, newPeriod}, {u"@TS4_AVGFee"_s, 1},
                          {u"@Ts4_UpDateRemain"_s, 0}, {u"@ID4_Work"_s, work}});
    }

    // The sort by account and then detail account fixes the order of the lines, since the tests
    // compare them by position.
    QStringList openingRows(qint64 voucher)
    {
        return StockLedger::asText(db().query(u"SELECT Id_Acc, IDTafsili, RialBed, RialBes, RowDesc FROM RowDoc "
                                              "WHERE Id_Main = :v ORDER BY Id_Acc, IDTafsili"_s,
                                              {{u"v"_s, voucher}}));
    }

    // Quantities are multiplied by 1000 and cast to integers, which keeps three decimals and makes
    // the text independent of how an engine prints a decimal: 12 units read as 12000.
    QStringList openingStock()
    {
        return StockLedger::asText(db().query(
            u"SELECT Id_Stuff, CAST(FirstStoreUnit01 * 1000 AS BIGINT), FirstFeeUnit01, CAST(NowStoreUnit01 * 1000 AS "
            "BIGINT), CAST(AvgFee AS BIGINT) FROM DetailStuff4Variable WHERE YearsID = :y ORDER BY Id_Stuff"_s,
            {{u"y"_s, newPeriod}}));
    }

    qint64 oldPeriod = 0;
    qint64 newPeriod = 0;
};

// The balances of the live vouchers before the closing of the permanent
// accounts; a pre-invoice voucher and that closing are left out.
TEST_P(PeriodCarryTest, OpeningVoucherCarriesTheBalancesAtTheEndOfThePeriod)
{
    // Expected balances: account 10 has 1000 - 250 + 600 = 1350 debit, account 30 has 1000 - 250 =
    // 750 credit, and account 20 has 600 credit under detail 5. Debit and credit both come to
    // 1350.
    VoucherBooks books(db());
    const qint64 first = books.voucher(int(oldPeriod), {u"1402/03/01"_s});
    books.row(first, 10, 1000, 0);
    books.row(first, 30, 0, 1000);
    const qint64 second = books.voucher(int(oldPeriod), {u"1402/05/01"_s});
    books.row(second, 10, 0, 250);
    books.row(second, 30, 250, 0);
    // Written by hand because VoucherBooks::row takes no detail account. The pair balances at 600,
    // so the voucher stays balanced.
    db().exec(u"INSERT INTO RowDoc (Id_Main, Id_Acc, IDTafsili, RialBed, RialBes) VALUES (:m, 20, 5, 0, 600), "
              "(:m, 10, 0, 600, 0)"_s,
              {{u"m"_s, second}});
    // Status 21 marks this voucher as not live. If it were counted, account 10 would open at 2349
    // instead of 1350.
    const qint64 pending = books.voucher(int(oldPeriod), {u"1402/06/01"_s, 0, 21});
    books.row(pending, 10, 999, 0);
    books.row(pending, 30, 0, 999);
    const qint64 closing = books.voucher(int(oldPeriod), {u"1402/12/29"_s});
    // The header struct has no field for Ts4Closed, so it is set afterwards. The rows below
    // reverse 1350 and 750 exactly, so counting this voucher would bring accounts 10 and 30 to
    // zero.
    db().exec(u"UPDATE MainDoc SET Ts4Closed = 2 WHERE id = :id"_s, {{u"id"_s, closing}});
    books.row(closing, 10, 0, 1350);
    books.row(closing, 30, 750, 0);

    const qint64 voucher = openingVoucher();
    ASSERT_GT(voucher, 0);
    EXPECT_EQ(openingRows(voucher),
              (QStringList{u"10|0|1350|0|مانده حساب از دوره پیشین مالی"_s, u"20|5|0|600|مانده حساب از دوره پیشین مالی"_s,
                           u"30|0|0|750|مانده حساب از دوره پیشین مالی"_s}));
    const DataSet head = db().query(u"SELECT YearsID, DocType, DocDate, DayNum, Ts4StatusDoc FROM MainDoc WHERE id = :v"_s,
                                    {{u"v"_s, voucher}});
    // The opening voucher is dated on the first day of the new period and is live (status 11),
    // with document type 11 and the day number that was passed in.
    EXPECT_EQ(StockLedger::asText(head), QStringList{u"%1|11|1403/01/01|1|11"_s.arg(newPeriod)});

    // Done again after a late voucher of the old period, the same opening
    // voucher follows it.
    const qint64 late = books.voucher(int(oldPeriod), {u"1402/12/20"_s});
    books.row(late, 10, 50, 0);
    books.row(late, 30, 0, 50);
    // The same id must come back with its rows rebuilt: account 10 goes from 1350 to 1400. A
    // second opening voucher would double the balances of the new period, hence the count of 1
    // below.
    EXPECT_EQ(openingVoucher(), voucher);
    EXPECT_EQ(openingRows(voucher).first(), u"10|0|1400|0|مانده حساب از دوره پیشین مالی"_s);
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainDoc WHERE YearsID = :y"_s, {{u"y"_s, newPeriod}}).toInt(), 1);
    EXPECT_EQ(db().scalar(u"SELECT SUM(RialBed) - SUM(RialBes) FROM RowDoc WHERE Id_Main = :v"_s, {{u"v"_s, voucher}})
                  .toLongLong(),
              0);
}

TEST_P(PeriodCarryTest, OpeningVoucherRefusesAnotherOperationCode)
{
    EXPECT_THROW(openingVoucher(12345678), DbError);
    // The refusal must come before anything is written, so the voucher table is still empty.
    EXPECT_EQ(db().scalar(u"SELECT COUNT(*) FROM MainDoc"_s).toInt(), 0);
}

// Closing quantity and moving average, the average rounded half to even to
// the rial; goods that closed at no stock open at none.
TEST_P(PeriodCarryTest, OpeningStockIsTheClosingQuantityAtTheAverageCost)
{
    // The ledger calls below take no period, so the carry reads their documents only if the old
    // period is the one the ledger writes to.
    ASSERT_EQ(oldPeriod, StockLedger::kYears);
    StockLedger ledger(db(), *connection);
    // Kind 7 brings goods in at a price and kind 6 takes them out. Tea ends at 10 + 5 - 3 = 12 and
    // rice at 4 - 4 = 0.
    ledger.document(7, u"1402/02/01"_s, {{kTea, 10, 100}, {kRice, 4, 50}});
    ledger.document(7, u"1402/03/01"_s, {{kTea, 5, 101}});
    ledger.document(6, u"1402/04/01"_s, {{kTea, 3}, {kRice, 4}});
    ledger.repostAll();

    carryStock(YearsGuard::kCarryStock);
    // 1505 rials for 15 units: 100.33 a unit.
    EXPECT_EQ(openingStock(), (QStringList{u"501|12000|100|12000|100"_s, u"502|0|0|0|0"_s}));

    // Run over the rows the first carry made, this must reset them in place: still one row per
    // good, now with zero quantity and cost.
    carryStock(YearsGuard::kGoodsWithoutStock);
    EXPECT_EQ(openingStock(), (QStringList{u"501|0|0|0|0"_s, u"502|0|0|0|0"_s}));
    EXPECT_THROW(carryStock(10203057), DbError);
}

VARDA_ON_BOTH_ENGINES(PeriodCarryTest);

} // namespace
