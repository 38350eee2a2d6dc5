/*
 * Runs the voucher search, browsing and unbalanced-list procedures against a small set of books
 * and compares the rows they return with lists worked out by hand. SetUp() writes two balanced
 * vouchers of two rows each, and the tests build on these, adding further vouchers where a case
 * needs them. Searches go through find(), which reduces a result to voucher ids, while the other
 * tests read the result columns directly. Expected values depend on the exact dates, amounts and
 * descriptions written in SetUp(), so a change there must be carried through the tests.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "support/QtPrinters.h"

#include <QSet>

namespace {

class VoucherSearch : public VoucherToolsFixture
{
protected:
    // Replaces the base set-up, so it has to call that first to get the open company, the books
    // writer and the fiscal period.
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The base set-up returns early when the company does not open, and then books is still
        // null. Going on would dereference it.
        if (IsSkipped() || HasFailure())
            return;
        cash = books->account(QStringLiteral("صندوق"), VoucherBooks::kPermanent, 101);
        sales = books->account(QStringLiteral("فروش"), VoucherBooks::kTemporary, 601);
        // The last value, 7, is the decisive number: the search for 7 finds this voucher, and it
        // is the highest one AV_LastOfMainDoc reports.
        first = books->voucher(years, {QStringLiteral("1403/02/01"), 0, 11, 0, 7});
        books->row(first, cash, 250000, 0, QStringLiteral("فروش نقدی روز"));
        books->row(first, sales, 0, 250000, QStringLiteral("فروش نقدی روز"));
        second = books->voucher(years, {QStringLiteral("1403/02/05"), 6});
        // The percent sign stands in the debit row only, so a search for "100%" has to return one
        // row of this voucher and not both. The 6 and 41 come back as InpUnit_Code and Id_InpUnit.
        books->row(second, cash, 90000, 0, QStringLiteral("دریافت 100% پیش"), 6, 41);
        books->row(second, sales, 0, 90000, QStringLiteral("فاکتور فروش"), 6, 41);
    }

    // The voucher ids of the rows found.
    QList<qint64> find(qint64 id, qint64 decisive, const QString &date, const QString &desc, qint64 bed, qint64 bes)
    {
        // A filter is switched off by zero for a number and by an empty string for a text. All the
        // parameters are passed on every call, whichever filters are in use.
        const DataSet rows = call(QStringLiteral("AV_ViewRowMainDoc"),
                                  {{QStringLiteral("@IdMain"), id},
                                   {QStringLiteral("@Decisive_Num"), decisive},
                                   {QStringLiteral("@DocDate01"), date},
                                   {QStringLiteral("@RowDesc"), desc},
                                   {QStringLiteral("@FeeBed"), bed},
                                   {QStringLiteral("@FeeBes"), bes},
                                   {QStringLiteral("@YearsID_In"), years}});
        // Holds one entry per row, not per voucher, so a voucher whose two rows both match appears
        // twice. The lists are compared in order, which makes the order of the rows part of the
        // expectation.
        QList<qint64> found;
        const int at = rows.fieldIndex(QStringLiteral("Id_MnDoc"));
        for (const QVariantList &r : rows.allRows())
            found << r.value(at).toLongLong();
        return found;
    }

    // Ids given out by the books writer in SetUp(). Tests compare against these and not against
    // fixed numbers.
    qint64 cash = 0, sales = 0, first = 0, second = 0;
};

TEST_P(VoucherSearch, EachFilterFindsItsRowsAndEmptyFiltersRestrictNothing)
{
    // The voucher filters (id, decisive number, date) select whole vouchers, hence the same id
    // twice, once for the debit and once for the credit row.
    EXPECT_EQ(find(second, 0, {}, {}, 0, 0), (QList<qint64>{second, second}));
    EXPECT_EQ(find(0, 7, {}, {}, 0, 0), (QList<qint64>{first, first}));
    EXPECT_EQ(find(0, 0, QStringLiteral("1403/02/05"), {}, 0, 0), (QList<qint64>{second, second}));
    // Any part of the description; the user's "%" is a character, not a wildcard.
    EXPECT_EQ(find(0, 0, {}, QStringLiteral("نقدی"), 0, 0), (QList<qint64>{first, first}));
    EXPECT_EQ(find(0, 0, {}, QStringLiteral("100%"), 0, 0), (QList<qint64>{second}));
    // The stored text has a space between the percent sign and the next letter. Read as a
    // wildcard, the percent sign would cover that space and find the row, so an empty result shows
    // it is matched literally.
    EXPECT_TRUE(find(0, 0, {}, QStringLiteral("0%پ"), 0, 0).isEmpty());
    // Amounts: debit side, credit side, either side.
    EXPECT_EQ(find(0, 0, {}, {}, 90000, 0), (QList<qint64>{second}));
    EXPECT_EQ(find(0, 0, {}, {}, 0, 250000), (QList<qint64>{first}));
    // With both amounts given, a row matches when either side fits: the debit row through 90000
    // and 0, the credit row through 0 and 90000. Asking for both at once would find nothing, as no
    // row has two sides filled.
    EXPECT_EQ(find(0, 0, {}, {}, 90000, 90000), (QList<qint64>{second, second}));
    EXPECT_EQ(find(0, 0, {}, {}, 0, 0).size(), 4);
    // Filters combine.
    EXPECT_TRUE(find(first, 0, {}, QStringLiteral("فاکتور"), 0, 0).isEmpty());
}

// The description index must follow every write of the rows and never
// change what a search finds: short texts, wildcard characters, quotes and
// rows written, changed or removed after the index was built.
TEST_P(VoucherSearch, DescriptionSearchFollowsWritesAndKeepsItsMeaning)
{
    const qint64 third = books->voucher(years, {QStringLiteral("1403/04/01")});
    const qint64 quoted = books->row(third, cash, 10, 0, QStringLiteral("کالای \"ویژه\" a_b"));
    const qint64 renamed = books->row(third, sales, 0, 10, QStringLiteral("هزینه حمل"));
    // Its text also holds the single letter searched for below, so a stale index entry for this
    // row would add the third voucher to that case too.
    const qint64 removed = books->row(third, cash, 5, 0, QStringLiteral("پیش پرداخت اجاره"));
    // Both writes go straight to the table and not through a procedure, so the search has to
    // follow plain SQL changes as well.
    db().exec(QStringLiteral("UPDATE RowDoc SET RowDesc = :d WHERE id = :id"),
              {{QStringLiteral("d"), QStringLiteral("هزینه بیمه")}, {QStringLiteral("id"), renamed}});
    db().exec(QStringLiteral("DELETE FROM RowDoc WHERE id = :id"), {{QStringLiteral("id"), removed}});
    Q_UNUSED(quoted)

    const struct
    {
        const char *text;
        QList<qint64> vouchers;
    } cases[] = {
        {"\"ویژه\"", {third}},              // quotes are characters
        {"a_b", {third}},                     // "_" is a character
        {"a%b", {}},                          // "%" is a character
        {"ab", {}},                           // too short for trigrams, still no wildcard
        {"_", {third}},
        {"ش", {first, first, second, second}},   // one letter: any row holding it
        {"هزینه بیمه", {third}},             // the changed text
        {"هزینه حمل", {}},                   // the text it replaced
        {"اجاره", {}},                        // a removed row
        {"فروش نقدی", {first, first}},
    };
    // The searched text is printed with a mismatch, since the loop would not otherwise tell which
    // case failed.
    for (const auto &c : cases)
        EXPECT_EQ(find(0, 0, {}, QString::fromUtf8(c.text), 0, 0), c.vouchers) << c.text;
}

TEST_P(VoucherSearch, RowsCarryTheSourceAndItsTitleForEditAndDelete)
{
    const DataSet rows = call(QStringLiteral("AV_ViewRowMainDoc"),
                              {{QStringLiteral("@IdMain"), second}, {QStringLiteral("@Decisive_Num"), 0},
                               {QStringLiteral("@DocDate01"), QString()}, {QStringLiteral("@RowDesc"), QString()},
                               {QStringLiteral("@FeeBed"), 0}, {QStringLiteral("@FeeBes"), 0},
                               {QStringLiteral("@YearsID_In"), years}});
    // Stops the test on a wrong count, because first() below needs a list that is not empty.
    ASSERT_EQ(rows.allRows().size(), 2);
    // The cash row was written before the sales row, and the account name checked below expects it
    // to come first.
    const QVariantList &r = rows.allRows().first();
    EXPECT_EQ(r.value(rows.fieldIndex(QStringLiteral("InpUnit_Code"))).toInt(), 6);
    EXPECT_EQ(r.value(rows.fieldIndex(QStringLiteral("Id_InpUnit"))).toInt(), 41);
    EXPECT_EQ(r.value(rows.fieldIndex(QStringLiteral("NameAcc"))).toString(), QStringLiteral("صندوق"));
    EXPECT_FALSE(r.value(rows.fieldIndex(QStringLiteral("StrInpUnit_Code"))).toString().isEmpty());
}

TEST_P(VoucherSearch, BrowsingFindsTheNeighbourOrNothing)
{
    // Field 1 browses by voucher id and field 4 by date; direction 1 asks for the next value and 2
    // for the previous one. The answer is read as text, so having no neighbour shows as an empty
    // string.
    auto neighbour = [&](int field, int direction, const QString &value) {
        return call(QStringLiteral("AV_NeighbourOfMainDoc"),
                    {{QStringLiteral("@Field_In"), field}, {QStringLiteral("@Direction_In"), direction},
                     {QStringLiteral("@Value_In"), value}, {QStringLiteral("@YearsID_In"), years}})
            .value(QStringLiteral("Value"))
            .toString();
    };
    EXPECT_EQ(neighbour(1, 1, QString::number(first)), QString::number(second));
    EXPECT_EQ(neighbour(1, 1, QString::number(second)), QString());
    EXPECT_EQ(neighbour(1, 2, QString::number(second)), QString::number(first));
    EXPECT_EQ(neighbour(4, 2, QStringLiteral("1403/02/05")), QStringLiteral("1403/02/01"));
    // A quote in the value is a value, never SQL.
    EXPECT_EQ(neighbour(4, 1, QStringLiteral("1403/02/01' OR '1'='1")), QStringLiteral("1403/02/05"));
    // The maxima are taken separately: the highest id belongs to the second voucher, the decisive
    // number 7 to the first.
    const DataSet last = call(QStringLiteral("AV_LastOfMainDoc"), {{QStringLiteral("@YearsID_In"), years}});
    EXPECT_EQ(last.value(QStringLiteral("MaxId")).toLongLong(), second);
    EXPECT_EQ(last.value(QStringLiteral("MaxDecisiveNum")).toLongLong(), 7);
    EXPECT_EQ(last.value(QStringLiteral("LastDate")).toString(), QStringLiteral("1403/02/05"));
}

TEST_P(VoucherSearch, UnbalancedListShowsEveryRowOfUnbalancedLiveVouchersOnly)
{
    // Debit 1000 stands against credit 900 + 50 = 950, so the voucher is off by 50 and its three
    // rows are expected in the list.
    const qint64 lopsided = books->voucher(years, {QStringLiteral("1403/03/01")});
    books->row(lopsided, cash, 1000, 0);
    books->row(lopsided, sales, 0, 900);
    books->row(lopsided, sales, 0, 50);
    // Just as unbalanced and inside the dates, but with 62 as its source code. It has to stay out
    // of the list.
    const qint64 preInvoice = books->voucher(years, {QStringLiteral("1403/03/01"), 62, 21});
    books->row(preInvoice, cash, 5, 0);
    // Unbalanced too, but dated after the end date 1403/06/31, so only the date range keeps it
    // out.
    const qint64 outside = books->voucher(years, {QStringLiteral("1403/09/01")});
    books->row(outside, cash, 5, 0);
    const DataSet rows = call(QStringLiteral("AV_DocNoBalance"),
                              {{QStringLiteral("@StartDate"), QStringLiteral("1403/01/01")},
                               {QStringLiteral("@EndDate"), QStringLiteral("1403/06/31")},
                               {QStringLiteral("@YearsID_In"), years}});
    QSet<qint64> vouchers;
    for (const QVariantList &r : rows.allRows())
        vouchers.insert(r.value(rows.fieldIndex(QStringLiteral("Id_Main"))).toLongLong());
    // The set below folds repeated ids into one, so the row count is checked separately to prove
    // that all three rows came back.
    EXPECT_EQ(rows.allRows().size(), 3);
    EXPECT_EQ(vouchers, QSet<qint64>{lopsided});
}

VARDA_ON_BOTH_ENGINES(VoucherSearch);

} // namespace
