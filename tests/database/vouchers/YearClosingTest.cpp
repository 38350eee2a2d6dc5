/*
 * Closes a small fiscal year through the two closing procedures and checks the rows they post, the
 * balances they leave and the cases they refuse. SetUp() writes three vouchers and binds the
 * accounts that the closings post to; close() then runs a procedure and returns its number. The
 * temporary closing moves profit and loss into retained earnings, and the permanent closing brings
 * the remaining accounts to zero, so a full closing runs them in that order.
 */
#include "database/vocabulary/YearClosingCodes.h"
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace YearClosingCodes;

namespace {

// A year worked by hand: capital 1,000,000 paid into the cash box, a sale of
// 300,000 in cash and rent of 120,000 paid from it. Profit 180,000.
class YearClosing : public VoucherToolsFixture
{
protected:
    // The closing roles are bound for this user and the closings run as the same user, so both
    // places have to use one id.
    static constexpr int kUser = 1;

    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // Without an open company books is null, so nothing below may run.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        capital = books->account(QStringLiteral("سرمایه"), VoucherBooks::kPermanent, 501);
        retained = books->account(QStringLiteral("سود انباشته"), VoucherBooks::kPermanent, 502);
        closingBalance = books->account(QStringLiteral("تراز اختتامیه"), VoucherBooks::kPermanent, 901);
        sales = books->account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        rent = books->account(QStringLiteral("اجاره"), VoucherBooks::kTemporary, 801);
        summary = books->account(QStringLiteral("خلاصه سود و زیان"), VoucherBooks::kTemporary, 809);
        // These three vouchers leave cash at 1,000,000 + 300,000 - 120,000 = 1,180,000, the figure
        // the tests expect.
        entry(QStringLiteral("1403/01/05"), cash, capital, 1000000);
        entry(QStringLiteral("1403/03/10"), cash, sales, 300000);
        entry(QStringLiteral("1403/07/20"), rent, cash, 120000);
        books->bind(kUser, kSummaryRole, summary);
        books->bind(kUser, kRetainedRole, retained);
        books->bind(kUser, kClosingBalanceRole, closingBalance);
        // Opening and closing balance share one account here.
        books->bind(kUser, kOpeningBalanceRole, closingBalance);
    }

    // Writes one voucher with a debit and a credit row of the same amount, so whatever is entered
    // this way balances.
    void entry(const QString &date, qint64 debit, qint64 credit, qint64 amount)
    {
        const qint64 v = books->voucher(years, {date});
        books->row(v, debit, amount, 0);
        books->row(v, credit, 0, amount);
    }

    // Returns the new voucher's id when a closing was posted. If the temporary closing already
    // exists, the result is its id negated, so callers check the sign. Day 365 is 1403/12/29: six
    // months of 31 days make 186, five of 30 make 150, and 29 remain.
    qint64 close(const QString &procedure, int code, int day = 365)
    {
        return call(procedure, {{QStringLiteral("@YearsID4_Closed"), years},
                                {QStringLiteral("@Explanation_Doc"), QStringLiteral("سند اختتامیه")},
                                {QStringLiteral("@RowDesc_Doc"), QStringLiteral("بستن حساب ها")},
                                {QStringLiteral("@DayNum_Doc"), day},
                                {QStringLiteral("@ID4_RunOrExec"), kRun},
                                {QStringLiteral("@IdCreateUser_In"), kUser},
                                {QStringLiteral("@ID4_Inp"), code}})
            .Expr1();
    }
    qint64 closeTemporary(int day = 365) { return close(QStringLiteral("AA_Create_DocClosed4AccTemporary"), kTemporaryInp, day); }
    qint64 closePermanent() { return close(QStringLiteral("AA_Create_DocClosed4AccPerpetual"), kPermanentInp); }

    // (account, debit, credit) of each row of a voucher, in row order.
    QList<std::tuple<qint64, qint64, qint64>> rowsOf(qint64 voucher)
    {
        // Sorting by id gives the rows in the order they were posted, which the expected lists
        // rely on.
        const DataSet rows = db().query(QStringLiteral("SELECT Id_Acc, RialBed, RialBes FROM RowDoc WHERE Id_Main = :v ORDER BY id"),
                                        {{QStringLiteral("v"), voucher}});
        QList<std::tuple<qint64, qint64, qint64>> out;
        for (const QVariantList &r : rows.allRows())
            out.append({r.value(0).toLongLong(), r.value(1).toLongLong(), r.value(2).toLongLong()});
        return out;
    }
    qint64 vouchers() { return books->count(QStringLiteral("SELECT COUNT(*) FROM MainDoc")); }

    qint64 cash = 0, capital = 0, retained = 0, closingBalance = 0, sales = 0, rent = 0, summary = 0;
};

TEST_P(YearClosing, TemporaryClosingZeroesProfitAndLossAndCarriesTheProfitToRetainedEarnings)
{
    const qint64 voucher = closeTemporary();
    ASSERT_GT(voucher, 0);
    using Row = std::tuple<qint64, qint64, qint64>;
    // Sales and rent are each reversed against the summary account. The summary then has 120,000
    // debit and 300,000 credit, and a further debit of 180,000 brings it to zero while retained
    // earnings get the same amount as credit.
    EXPECT_EQ(rowsOf(voucher), (QList<Row>{{sales, 300000, 0}, {rent, 0, 120000}, {summary, 120000, 0},
                                           {summary, 0, 300000}, {summary, 180000, 0}, {retained, 0, 180000}}));
    for (const qint64 account : {sales, rent, summary})
        EXPECT_EQ(books->balance(years, account), 0);
    // A balance is debit minus credit, so a profit carried to retained earnings shows as a
    // negative number.
    EXPECT_EQ(books->balance(years, retained), -180000);
    EXPECT_EQ(books->balance(years, cash), 1180000);
    const DataSet head = db().query(QStringLiteral("SELECT DocDate, Explanation, Ts4Closed FROM MainDoc WHERE id = :v"),
                                    {{QStringLiteral("v"), voucher}});
    EXPECT_EQ(head.value(QStringLiteral("DocDate")).toString(), QStringLiteral("1403/12/29"));
    EXPECT_EQ(head.value(QStringLiteral("Ts4Closed")).toInt(), kTemporaryMark);
}

TEST_P(YearClosing, PermanentClosingAfterTheTemporaryLeavesEveryAccountAtZero)
{
    // The temporary closing has to come first: it empties sales and rent and puts the 180,000 into
    // retained earnings that the permanent closing then reverses.
    ASSERT_GT(closeTemporary(), 0);
    const qint64 voucher = closePermanent();
    ASSERT_GT(voucher, 0);
    using Row = std::tuple<qint64, qint64, qint64>;
    // The debit balance of 1,180,000 equals the credit balances of 1,000,000 + 180,000. The
    // closing balance account takes both totals, one on each side, and so ends at zero itself.
    EXPECT_EQ(rowsOf(voucher), (QList<Row>{{cash, 0, 1180000}, {capital, 1000000, 0}, {retained, 180000, 0},
                                           {closingBalance, 1180000, 0}, {closingBalance, 0, 1180000}}));
    for (const qint64 account : {cash, capital, retained, closingBalance, sales, rent, summary})
        EXPECT_EQ(books->balance(years, account), 0) << account;
}

TEST_P(YearClosing, ASecondClosingPostsNothing)
{
    const qint64 first = closeTemporary();
    ASSERT_GT(first, 0);
    entry(QStringLiteral("1403/12/29"), cash, sales, 5);   // a late sale
    // Counted after the late sale, so that from here on only closing vouchers can change the
    // number.
    const qint64 before = vouchers();
    EXPECT_EQ(closeTemporary(), -first);
    EXPECT_EQ(vouchers(), before);
    EXPECT_GT(closePermanent(), 0);
    EXPECT_LE(closePermanent(), 0);
    // The one extra voucher is the first permanent closing; neither repeated closing added any.
    EXPECT_EQ(vouchers(), before + 1);
}

TEST_P(YearClosing, RefusalsWriteNothing)
{
    // Taken before the refused calls and compared after the last one, so a voucher left behind by
    // any of them would show.
    const qint64 before = vouchers();
    // Day 1 of 1404 is not in the period (the period's own years are tried).
    EXPECT_THROW(closeTemporary(0), DbError);
    // Another procedure's code.
    EXPECT_THROW(close(QStringLiteral("AA_Create_DocClosed4AccTemporary"), kPermanentInp), DbError);
    // A closing role without an account.
    db().exec(QStringLiteral("DELETE FROM AccAuto WHERE Id_Unit = :r"), {{QStringLiteral("r"), kRetainedRole}});
    // The same call succeeds when all roles are bound, so the deleted binding is what makes it
    // throw. This case stands last because it changes the set-up.
    EXPECT_THROW(closeTemporary(), DbError);
    EXPECT_EQ(vouchers(), before);
}

VARDA_ON_BOTH_ENGINES(YearClosing);

} // namespace
