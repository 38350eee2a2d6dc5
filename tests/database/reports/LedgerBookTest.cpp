/*
 * Checks the ledger book and the journal, by day and by month, over one hand-worked period of
 * vouchers. Set-up builds a small chart of accounts and posts to it through the inherited voucher
 * helpers, so the accounts must exist before the first posting. The tests then ask for a book with
 * a small set of search values and compare the result as text lines of code, date, debit and
 * credit. The accounts 101 and 102 are posted to, but the reports must show them summed under
 * their group, code 1.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// A chart with one group: 1 دارایی over 101 صندوق and 102 بانک; 3 سرمایه
// and 6 فروش. The period's vouchers:
//
//   1403/01/01 opening      صندوق bed 1,000,000     سرمایه bes 1,000,000
//   1403/02/10 no. 4        صندوق bed 300,000       فروش bes 300,000
//   1403/02/10 no. 5        بانک bed 200,000        فروش bes 200,000
//   1403/02/25 no. 6        فروش bed 50,000         صندوق bes 50,000
//   1403/03/05 no. 7        صندوق bed 10,000        فروش bes 10,000
//   1403/03/06 status 21    صندوق bed 999           (counts nowhere)
//   1403/12/29 closing      فروش bed 460,000        سرمایه bes 460,000
class LedgerBookTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The base set-up may have skipped or failed without leaving this function, so it is
        // checked before its helpers are used.
        if (IsSkipped() || HasFailure())
            return;
        assets = head(u"دارایی"_s, 1, 0, 1);
        cash = head(u"صندوق"_s, 101, assets, 2);
        bank = head(u"بانک"_s, 102, assets, 2);
        equity = head(u"سرمایه"_s, 3, 0, 1);
        sales = head(u"فروش"_s, 6, 0, 1);
        // The opening voucher is written by hand because posting() passes 0 where this one passes
        // 11, the value the daily book shows as its DocType.
        const qint64 opening = books->voucher(years, {u"1403/01/01"_s, 0, 11, 11});
        books->row(opening, cash, 1000000, 0);
        books->row(opening, equity, 0, 1000000);
        posting(u"1403/02/10"_s, 4, cash, sales, 300000);
        posting(u"1403/02/10"_s, 5, bank, sales, 200000);
        posting(u"1403/02/25"_s, 6, sales, cash, 50000);
        posting(u"1403/03/05"_s, 7, cash, sales, 10000);
        // Status 21 must keep this voucher out. Counted, it would add a line for 03/06 to the
        // daily book and move the date of the third month in the monthly one.
        const qint64 draft = books->voucher(years, {u"1403/03/06"_s, 0, 21});
        books->row(draft, cash, 999, 0);
        // Sales were credited 300,000 + 200,000 + 10,000 and debited 50,000, so a debit of 460,000
        // brings the account to zero.
        const qint64 closing = posting(u"1403/12/29"_s, 8, sales, equity, 460000);
        // The closing voucher is posted like the others and marked afterwards; the daily book must
        // then report its rows as type 221.
        db().exec(u"UPDATE MainDoc SET Ts4Closed = 1 WHERE id = :id"_s, {{u"id"_s, closing}});
    }

    // Creates the account, then sets its parent and level in a second step. A parent of 0 means a
    // top account; a child needs the id of its parent, so groups are created first.
    qint64 head(const QString &name, qint64 code, qint64 up, int level)
    {
        const qint64 id = books->account(name, VoucherBooks::kPermanent, code);
        db().exec(u"UPDATE MainAcc SET ID_Up = :up, Lv_Acc = :lv WHERE id = :id"_s,
                  {{u"up"_s, up}, {u"lv"_s, level}, {u"id"_s, id}});
        return id;
    }

    // Writes one balanced voucher, the same amount on the debit and the credit side, and returns
    // its id.
    qint64 posting(const QString &date, int number, qint64 debit, qint64 credit, qint64 amount)
    {
        const qint64 v = books->voucher(years, {date, 0, 11, 0, number});
        books->row(v, debit, amount, 0);
        books->row(v, credit, 0, amount);
        return v;
    }

    // The defaults ask for the whole period: mode 11 is by day, 12 by month, and empty texts and
    // zero numbers set no limit.
    struct Ask
    {
        int mode = 11;
        QString ledgers;
        QString from, to;
        qint64 firstNumber = 0, lastNumber = 0;
    };

    DataSet book(const Ask &a)
    {
        return call(u"AV_ReportTotalAccKol"_s, {{u"@DecisiveNum01"_s, a.firstNumber},
                                                 {u"@DecisiveNum02"_s, a.lastNumber},
                                                 {u"@IDMain01"_s, 0},
                                                 {u"@IDMain02"_s, 0},
                                                 {u"@DocDate01"_s, a.from},
                                                 {u"@DocDate02"_s, a.to},
                                                 {u"@IDAcc_In"_s, a.ledgers},
                                                 {u"@DescRow_In"_s, u" به شرح دفتر روزنامه "_s},
                                                 {u"@DailyOrMonthly"_s, a.mode},
                                                 {u"@YearsID_In"_s, years}});
    }

    // "code date bed bes" per row.
    static QStringList lines(const DataSet &rows)
    {
        QStringList out;
        for (const QVariantList &r : rows.allRows())
            out << u"%1 %2 %3 %4"_s.arg(r.at(rows.fieldIndex(u"CodeKol"_s)).toString(),
                                        r.at(rows.fieldIndex(u"DocDate"_s)).toString(),
                                        r.at(rows.fieldIndex(u"SumBed"_s)).toString(),
                                        r.at(rows.fieldIndex(u"SumBes"_s)).toString());
        return out;
    }

    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }

    qint64 assets = 0, cash = 0, bank = 0, equity = 0, sales = 0;
};

TEST_P(LedgerBookTest, TheDailyBookSumsEachLedgerAccountsBranchPerDayInCodeOrder)
{
    const DataSet rows = book({});
    // Vouchers 4 and 5 fall on the same day and touch different accounts of group 1, so they share
    // one line: 300,000 + 200,000 = 500,000. Lines are sorted by account code first and by date
    // within it.
    EXPECT_EQ(lines(rows), (QStringList{u"1 1403/01/01 1000000 0"_s, u"1 1403/02/10 500000 0"_s,
                                        u"1 1403/02/25 0 50000"_s, u"1 1403/03/05 10000 0"_s,
                                        u"3 1403/01/01 0 1000000"_s, u"3 1403/12/29 0 460000"_s,
                                        u"6 1403/02/10 0 500000"_s, u"6 1403/02/25 50000 0"_s,
                                        u"6 1403/03/05 0 10000"_s, u"6 1403/12/29 460000 0"_s}));
    EXPECT_EQ(column(rows, u"DocType"_s),
              (QStringList{u"11"_s, u"0"_s, u"0"_s, u"0"_s, u"11"_s, u"221"_s, u"0"_s, u"0"_s, u"0"_s, u"221"_s}));
    // The opening line has its own description. Ordinary lines carry the text passed by book(),
    // without the spaces around it.
    EXPECT_EQ(column(rows, u"DescRow"_s).mid(0, 2), (QStringList{u"افتتاحیه"_s, u"به شرح دفتر روزنامه"_s}));
    EXPECT_EQ(column(rows, u"StrDocType"_s).at(5), u"بستن حساب های موقت"_s);
    EXPECT_EQ(column(rows, u"NameKol"_s).at(1), u"دارایی"_s);
    // The line names the group's own id, not that of the accounts posted to. For the day with
    // vouchers 4 and 5, the number shown next is the lower one.
    EXPECT_EQ(column(rows, u"IDAcc"_s).at(1), QString::number(assets));
    EXPECT_EQ(column(rows, u"DecisiveNum"_s).at(1), u"4"_s);
    EXPECT_EQ(column(rows, u"id"_s).last(), u"10"_s);
}

TEST_P(LedgerBookTest, TheMonthlyBookKeepsTheOpeningApartAndDatesEachMonthByItsLastVoucher)
{
    Ask monthly;
    monthly.mode = 12;
    monthly.ledgers = QString::number(assets) + u", "_s;
    // The second month keeps both sides, 500,000 and 50,000, instead of a net 450,000, and takes
    // the date of voucher 6, its last. The opening stands on a line of its own.
    EXPECT_EQ(lines(book(monthly)), (QStringList{u"1 1403/01/01 1000000 0"_s, u"1 1403/02/25 500000 50000"_s,
                                                 u"1 1403/03/05 10000 0"_s}));
}

TEST_P(LedgerBookTest, DatesAndFinalNumbersBoundTheVouchersCounted)
{
    Ask february;
    february.from = u"1403/02/01"_s;
    february.to = u"1403/02/30"_s;
    // Account 3 does not appear, as its only postings are the opening and closing vouchers, both
    // outside these dates.
    EXPECT_EQ(lines(book(february)), (QStringList{u"1 1403/02/10 500000 0"_s, u"1 1403/02/25 0 50000"_s,
                                                  u"6 1403/02/10 0 500000"_s, u"6 1403/02/25 50000 0"_s}));
    Ask numbers;
    numbers.firstNumber = 5;
    numbers.lastNumber = 6;
    numbers.ledgers = QString::number(assets) + u", "_s;
    // Without voucher 4 the line of 02/10 falls from 500,000 to the 200,000 of voucher 5. Both end
    // numbers are included.
    EXPECT_EQ(lines(book(numbers)), (QStringList{u"1 1403/02/10 200000 0"_s, u"1 1403/02/25 0 50000"_s}));
}

TEST_P(LedgerBookTest, AMalformedAccountListFailsTheCall)
{
    Ask bad;
    bad.ledgers = u"1) OR (1=1"_s;
    EXPECT_THROW(book(bad), DbError);
}

// The journal nets each ledger account per day on one side, the rows of a
// day together; monthly, per month.
TEST_P(LedgerBookTest, TheJournalGroupsByDayOrMonthWithOneNetLinePerLedgerAccount)
{
    // Calls the journal procedure with the same parameter names as book(), over the second and
    // third months, so the opening and closing vouchers stay out.
    const auto journal = [this](int mode) {
        return call(u"AV_PrintDoc4Day_RowDocTotal"_s, {{u"@DecisiveNum01"_s, 0},
                                                        {u"@DecisiveNum02"_s, 0},
                                                        {u"@IDMain01"_s, 0},
                                                        {u"@IDMain02"_s, 0},
                                                        {u"@DocDate01"_s, u"1403/02/01"_s},
                                                        {u"@DocDate02"_s, u"1403/03/30"_s},
                                                        {u"@IDAcc_In"_s, QString()},
                                                        {u"@DescRow_In"_s, u"روزنامه"_s},
                                                        {u"@DailyOrMonthly"_s, mode},
                                                        {u"@YearsID_In"_s, years}});
    };
    const DataSet daily = journal(11);
    // The number column holds the day as digits, or the month in monthly mode, so rows with the
    // same value form one group.
    EXPECT_EQ(column(daily, u"DecisiveNum"_s), (QStringList{u"14030210"_s, u"14030210"_s, u"14030225"_s,
                                                            u"14030225"_s, u"14030305"_s, u"14030305"_s}));
    // Here the day comes first and the account code second, the reverse of the ledger book's
    // order.
    EXPECT_EQ(lines(daily), (QStringList{u"1 1403/02/10 500000 0"_s, u"6 1403/02/10 0 500000"_s,
                                         u"1 1403/02/25 0 50000"_s, u"6 1403/02/25 50000 0"_s,
                                         u"1 1403/03/05 10000 0"_s, u"6 1403/03/05 0 10000"_s}));
    const DataSet monthly = journal(12);
    EXPECT_EQ(column(monthly, u"DecisiveNum"_s), (QStringList{u"140302"_s, u"140302"_s, u"140303"_s, u"140303"_s}));
    // Unlike the monthly ledger book, the journal nets the sides: group 1 shows 500,000 − 50,000 =
    // 450,000 debit, and account 6 the same amount as credit.
    EXPECT_EQ(lines(monthly), (QStringList{u"1 1403/02/25 450000 0"_s, u"6 1403/02/25 0 450000"_s,
                                           u"1 1403/03/05 10000 0"_s, u"6 1403/03/05 0 10000"_s}));
}

VARDA_ON_BOTH_ENGINES(LedgerBookTest);

} // namespace
