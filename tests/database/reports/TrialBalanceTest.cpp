/*
 * Checks the trial balance procedure, and the list of account levels beside it, against a small
 * chart and its vouchers. SetUp builds the chart from the top down and then posts the vouchers.
 * Each test fills an Ask, passes it to balance() and compares the rows as texts made by lines().
 * The default dates leave one posting before the range and one after it, so that each pair of
 * columns can be told apart.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A small chart worked by hand, three levels deep:
//
//   1 دارایی        101 صندوق
//                   102 بانک      10201 ملت, 10202 صادرات
//   3 سرمایه
//   6 فروش
//
// and the vouchers of the first period (the second holds one more):
//
//   1403/01/01  opening  صندوق bed 1,000,000  ملت bed 500,000  سرمایه bes 1,500,000
//   1403/02/10           ملت bed 300,000      فروش bes 300,000
//   1403/05/01  no. 7    صندوق bed 200,000    فروش bes 200,000
//   1403/05/02  status 21  صندوق bed 999      فروش bes 999   (counts nowhere)
//   1403/06/15           صادرات bed 100,000   ملت bes 100,000
//   1403/09/01           فروش bed 50,000      صندوق bes 50,000
class TrialBalanceTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        if (IsSkipped() || HasFailure())
            return;
        // Parents come before their children, because head() needs the id of the parent.
        assets = head(u"دارایی"_s, 1, 0, 1);
        cash = head(u"صندوق"_s, 101, assets, 2);
        banks = head(u"بانک"_s, 102, assets, 2);
        mellat = head(u"ملت"_s, 10201, banks, 3);
        saderat = head(u"صادرات"_s, 10202, banks, 3);
        equity = head(u"سرمایه"_s, 3, 0, 1);
        sales = head(u"فروش"_s, 6, 0, 1);
        db().exec(u"UPDATE MainAcc SET SubAcc = 2 WHERE id IN (:a, :b)"_s, {{u"a"_s, assets}, {u"b"_s, banks}});

        // The opening voucher balances over three rows: 1,000,000 + 500,000 against 1,500,000. Its
        // amounts are expected in the opening columns even when no dates are given.
        const qint64 opening = books->voucher(years, {u"1403/01/01"_s, 0, 11, 11});
        books->row(opening, cash, 1000000, 0);
        books->row(opening, mellat, 500000, 0);
        books->row(opening, equity, 0, 1500000);
        posting(u"1403/02/10"_s, mellat, sales, 300000);
        posting(u"1403/05/01"_s, cash, sales, 200000, 11, 7);
        // With status 21 this one must stay out; if it counted, 999 would show in the period
        // columns of both accounts.
        posting(u"1403/05/02"_s, cash, sales, 999, 21);
        posting(u"1403/06/15"_s, saderat, mellat, 100000);
        posting(u"1403/09/01"_s, sales, cash, 50000);
        const int next = int(db().insert(u"INSERT INTO YearsTb (YearsID, StartD, FinishD) VALUES (2, '1404/01/01', "
                                         "'1404/12/29')"_s,
                                         {}, u"id"_s));
        // A voucher of the next period on the same two accounts: a balance that did not keep to
        // its own period would be 5 too high.
        const qint64 later = books->voucher(next, {u"1404/01/05"_s});
        books->row(later, cash, 5, 0);
        books->row(later, sales, 0, 5);
    }

    // Creates the account first and then sets its parent and level; a parent of 0 marks the top of
    // the chart.
    qint64 head(const QString &name, qint64 code, qint64 up, int level)
    {
        const qint64 id = books->account(name, VoucherBooks::kPermanent, code);
        db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = :lv WHERE id = :id"_s,
                  {{u"up"_s, up}, {u"lv"_s, level}, {u"id"_s, id}});
        return id;
    }

    // Writes a voucher of two equal rows, one on each side, so every posting keeps the whole
    // ledger in balance.
    void posting(const QString &date, qint64 debit, qint64 credit, qint64 amount, int status = 11, int number = 0)
    {
        const qint64 v = books->voucher(years, {date, 0, status, 0, number});
        books->row(v, debit, amount, 0);
        books->row(v, credit, 0, amount);
    }

    // An Ask left as it is means the first level from 1403/04/01 to 1403/08/30, with no account
    // picked and no number bound. The level stands first, so balance({0}) changes the level alone.
    struct Ask
    {
        int level = 1;
        QString accounts, parents;
        QString from = u"1403/04/01"_s, to = u"1403/08/30"_s;
        qint64 startNum = 0, endNum = 0;
    };

    DataSet balance(const Ask &a)
    {
        return call(u"AV_BalanceAccLvNew"_s, {{u"@LvAcc_In"_s, a.level},
                                              {u"@IDAcc_In"_s, a.accounts},
                                              {u"@IDUp_In"_s, a.parents},
                                              {u"@StartDate"_s, a.from},
                                              {u"@EndDate"_s, a.to},
                                              {u"@StartIDDoc"_s, 0},
                                              {u"@EndIDDoc"_s, 0},
                                              {u"@StartNumDoc"_s, a.startNum},
                                              {u"@EndNumDoc"_s, a.endNum},
                                              {u"@TS4_ColView"_s, 4},
                                              {u"@YearsID_In"_s, years},
                                              {u"@Ts4_Work"_s, 118822}});
    }

    // Name, then the eight amounts, of each row.
    static QStringList lines(const DataSet &rows)
    {
        QStringList out;
        for (const QVariantList &r : rows.allRows()) {
            QStringList parts{r.at(rows.fieldIndex(u"NameAcc"_s)).toString()};
            // Relies on the eight amount columns standing side by side in the result, from
            // OpenedDocBed to RemainAllBes.
            for (int i = rows.fieldIndex(u"OpenedDocBed"_s); i <= rows.fieldIndex(u"RemainAllBes"_s); ++i)
                parts << r.at(i).toString();
            out << parts.join(u' ');
        }
        return out;
    }

    // The comma and blank at the end let several ids be joined with a plain +.
    static QString of(qint64 id) { return QString::number(id) + u", "_s; }

    qint64 assets = 0, cash = 0, banks = 0, mellat = 0, saderat = 0, equity = 0, sales = 0;
};

// For دارایی the period holds 200,000 + 100,000 bed and 100,000 bes, so it closes at 1,500,000 +
// 300,000 + 300,000 − 100,000 = 2,000,000. The closing pair shows the net on one side only, and
// the posting of 1403/09/01 is past the range.
TEST_P(TrialBalanceTest, ALevelSumsEachAccountsBranchInItsFourPairsOfColumns)
{
    //                 opening          before          period          closing
    EXPECT_EQ(lines(balance({})), (QStringList{u"دارایی 1500000 0 300000 0 300000 100000 2000000 0"_s,
                                               u"سرمایه 0 1500000 0 0 0 0 0 1500000"_s,
                                               u"فروش 0 0 0 300000 0 200000 0 500000"_s}));
    Ask second;
    second.level = 2;
    // The transfer from ملت to صادرات stays inside بانك's branch: it shows as 100,000 on both
    // sides and leaves the closing at 800,000.
    EXPECT_EQ(lines(balance(second)), (QStringList{u"صندوق 1000000 0 0 0 200000 0 1200000 0"_s,
                                                   u"بانک 500000 0 300000 0 100000 100000 800000 0"_s}));
}

// Parents choose a branch and the level says how deep to look in it: level 3 below دارایی passes
// over صندوق and بانک and lists the two accounts under بانک.
TEST_P(TrialBalanceTest, ChosenAccountsOrTheAccountsOfALevelBelowThem)
{
    Ask below;
    below.level = 3;
    below.parents = of(assets);
    EXPECT_EQ(lines(balance(below)), (QStringList{u"ملت 500000 0 300000 0 0 100000 700000 0"_s,
                                                  u"صادرات 0 0 0 0 100000 0 100000 0"_s}));
    // The balance-status mode: the picks at their own levels, in code order.
    Ask picked;
    picked.level = 0;
    picked.accounts = of(mellat) + of(equity);
    const DataSet rows = balance(picked);
    EXPECT_EQ(lines(rows), (QStringList{u"سرمایه 0 1500000 0 0 0 0 0 1500000"_s,
                                        u"ملت 500000 0 300000 0 0 100000 700000 0"_s}));
    // The first row is سرمایه, whose code 3 sorts before 10201 although it was picked last; it
    // carries its own level, not the 0 that was asked for.
    EXPECT_EQ(rows.value(u"Lv_Acc"_s).toInt(), 1);
    // Nothing picked yet in that mode: no rows.
    EXPECT_EQ(balance({0}).RecordCount(), 0);
}

TEST_P(TrialBalanceTest, DatesAndNumbersBoundWhatCounts)
{
    // No dates: every live row of the period in the period's columns.
    Ask open;
    // Now the period of دارایی takes in 300,000 + 200,000 + 100,000 = 600,000 bed and 100,000 +
    // 50,000 = 150,000 bes, and the columns before it are empty.
    open.from.clear();
    open.to.clear();
    EXPECT_EQ(lines(balance(open)), (QStringList{u"دارایی 1500000 0 0 0 600000 150000 1950000 0"_s,
                                                 u"سرمایه 0 1500000 0 0 0 0 0 1500000"_s,
                                                 u"فروش 0 0 0 0 50000 500000 0 450000"_s}));
    // One final number: only that voucher counts.
    Ask seven;
    // The number bound empties the opening and earlier columns too, and سرمایه is still listed,
    // with zeros.
    seven.startNum = seven.endNum = 7;
    EXPECT_EQ(lines(balance(seven)), (QStringList{u"دارایی 0 0 0 0 200000 0 200000 0"_s,
                                                  u"سرمایه 0 0 0 0 0 0 0 0"_s,
                                                  u"فروش 0 0 0 0 0 200000 0 200000"_s}));
}

TEST_P(TrialBalanceTest, TheClosingBalancesOfTheFirstLevelBalance)
{
    // The second round clears the end date but keeps the start, so the later posting of 1403/09/01
    // is in reach as well.
    for (const QString &to : {u"1403/08/30"_s, QString()}) {
        Ask a;
        a.to = to;
        const DataSet rows = balance(a);
        qint64 bed = 0, bes = 0;
        for (const QVariantList &r : rows.allRows()) {
            bed += r.at(rows.fieldIndex(u"RemainAllBed"_s)).toLongLong();
            bes += r.at(rows.fieldIndex(u"RemainAllBes"_s)).toLongLong();
        }
        EXPECT_EQ(bed, bes) << to.toStdString();
        // Two empty sides would also be equal, so the sums must be above zero for the check to
        // mean anything.
        EXPECT_GT(bed, 0);
    }
}

TEST_P(TrialBalanceTest, ListTextThatIsNoIdListFailsTheCall)
{
    Ask a;
    // The text starts with a proper id, so the call has to refuse the list as a whole and not just
    // read its leading number.
    a.parents = u"12; DELETE FROM MainAcc"_s;
    EXPECT_THROW(balance(a), DbError);
    a.parents.clear();
    a.accounts = u"x"_s;
    EXPECT_THROW(balance(a), DbError);
}

// The chart built in SetUp is three levels deep, which is why the list ends at 3.
TEST_P(TrialBalanceTest, TheLevelListRunsFromTheFirstToTheDeepestLevel)
{
    const DataSet levels = call(u"AV_LvAcc"_s, {});
    QStringList names;
    for (const QVariantList &r : levels.allRows())
        names << r.at(0).toString() + u' ' + r.at(1).toString();
    EXPECT_EQ(names, (QStringList{u"1 کل"_s, u"2 معین"_s, u"3 ریزمعین"_s}));
}

VARDA_ON_BOTH_ENGINES(TrialBalanceTest);

} // namespace
