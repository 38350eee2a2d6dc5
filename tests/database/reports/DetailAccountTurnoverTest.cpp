/*
 * Tags voucher rows with floating detail accounts and checks the turnover report that selects rows
 * by detail account, by ledger account or by both. SetUp() creates the ledger and detail accounts,
 * then three vouchers of two rows, tagging rows as they are made. turnover() runs the report and
 * column() reads one field over its rows, for comparison with the voucher ids, descriptions and
 * balances expected. Further tests compare its field names with those of the account turnover,
 * check the balance brought forward and pass lists that must be refused.
 */
#include "database/vouchers/VoucherToolsFixture.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Two floating detail accounts on a small company's books:
//
//   1403/01/10  V1  مشتریان bed 500,000 (الف)   فروش bes 500,000
//   1403/02/01  V2  صندوق bed 200,000 (الف)     مشتریان bes 200,000 (الف)
//   1403/03/01  V3  مشتریان bed 300,000 (ب)     فروش bes 300,000
class DetailAccountTurnoverTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // Returning from the base SetUp() after a skip or failure does not end the test's own, so
        // it has to check before using the books.
        if (IsSkipped() || HasFailure())
            return;
        customers = books->account(u"مشتریان"_s, VoucherBooks::kPermanent, 103);
        sales = books->account(u"فروش"_s, VoucherBooks::kTemporary, 601);
        cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 102);
        alef = detail(u"الف"_s, 2001);
        be = detail(u"ب"_s, 2002);
        v1 = books->voucher(years, {u"1403/01/10"_s});
        tagged(books->row(v1, customers, 500000, 0, u"فروش به الف"_s), alef);
        // The sales side is left without a detail account, so a request by detail account alone
        // must not return it.
        books->row(v1, sales, 0, 500000);
        v2 = books->voucher(years, {u"1403/02/01"_s});
        // Both sides of this voucher carry the same detail account. Over all ledger accounts they
        // cancel out, 200000 against 200000, while on customers alone the credit lowers the
        // balance.
        tagged(books->row(v2, cash, 200000, 0, u"دریافت از الف"_s), alef);
        tagged(books->row(v2, customers, 0, 200000, u"دریافت از الف"_s), alef);
        v3 = books->voucher(years, {u"1403/03/01"_s});
        tagged(books->row(v3, customers, 300000, 0, u"فروش به ب"_s), be);
        books->row(v3, sales, 0, 300000);
    }

    // Returns the generated id, which is what the tag on a voucher row and the lists passed to the
    // report refer to.
    qint64 detail(const QString &name, qint64 code)
    {
        return db().insert(u"INSERT INTO MainTafsili (nameacc, CodeAcc) VALUES (:n, :c)"_s,
                           {{u"n"_s, name}, {u"c"_s, code}}, u"ID"_s);
    }

    void tagged(qint64 row, qint64 detailAccount)
    {
        db().exec(u"UPDATE RowDoc SET IDTafsili = :t WHERE id = :r"_s, {{u"t"_s, detailAccount}, {u"r"_s, row}});
    }

    // An empty list on either side leaves that side open, but both empty give no rows. The last
    // two arguments limit the start and ask for the balance brought forward; the rest of the
    // request is the same for all tests.
    DataSet turnover(const QString &detailAccounts, const QString &accounts, const QString &from = {},
                     int remain = 0)
    {
        return call(u"AV_ReportDoc4Tafsili"_s, {{u"@Id_Tafsili"_s, detailAccounts},
                                                {u"@Id_Acc"_s, accounts},
                                                {u"@DocDate01"_s, from},
                                                {u"@DocDate02"_s, QString()},
                                                {u"@StartIDDoc"_s, 0},
                                                {u"@EndIDDoc"_s, 0},
                                                {u"@StartNumDoc"_s, 0},
                                                {u"@EndNumDoc"_s, 0},
                                                {u"@Id_TypeReport"_s, 18},
                                                {u"@TsCalulate_RemainDate"_s, remain},
                                                {u"@TS4_AccIsUper"_s, 1},
                                                {u"@AllYears"_s, 100},
                                                {u"@YearsID_In"_s, years},
                                                {u"@IDUser4View_In"_s, 1}});
    }

    // An empty result gives an empty list, which the case with neither account relies on.
    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }

    static QString of(qint64 id) { return QString::number(id); }

    qint64 customers = 0, sales = 0, cash = 0, alef = 0, be = 0, v1 = 0, v2 = 0, v3 = 0;
};

TEST_P(DetailAccountTurnoverTest, EitherAccountOrBothChooseTheRows)
{
    // The closing balances follow from the vouchers. The first detail account alone ends at 500000
    // + 200000 - 200000 = 500000, customers alone at 500000 - 200000 + 300000 = 600000, and the
    // two together at 500000 - 200000 = 300000. Each case gives the voucher ids in row order, so a
    // voucher with two matching rows appears twice.
    const struct
    {
        const char *what;
        QString detailAccounts, accounts;
        QStringList vouchers, descriptions;
        QString closing, side;
    } cases[] = {
        {"the detail account alone, on every ledger account", of(alef), QString(), {of(v1), of(v2), of(v2)},
         {u"فروش به الف"_s, u"دریافت از الف"_s, u"دریافت از الف"_s}, u"500000"_s, u"بد"_s},
        {"the ledger account alone, every detail account on it", QString(), of(customers),
         {of(v1), of(v2), of(v3)}, {u"فروش به الف"_s, u"دریافت از الف"_s, u"فروش به ب"_s}, u"600000"_s, u"بد"_s},
        {"both: the detail account on that ledger account", of(alef), of(customers), {of(v1), of(v2)},
         {u"فروش به الف"_s, u"دریافت از الف"_s}, u"300000"_s, u"بد"_s},
        {"the detail account on a group pick of ledger accounts", of(alef) + u","_s,
         of(customers) + u", "_s + of(cash) + u", "_s, {of(v1), of(v2), of(v2)}, {}, u"500000"_s, u"بد"_s},
        {"two detail accounts", of(alef) + u", "_s + of(be) + u", "_s, of(customers), {of(v1), of(v2), of(v3)}, {},
         u"600000"_s, u"بد"_s},
        {"neither", QString(), QString(), {}, {}, QString(), QString()},
    };
    for (const auto &c : cases) {
        // Names the case in any failure below, since the checks are the same for each entry of the
        // table.
        SCOPED_TRACE(c.what);
        const DataSet rows = turnover(c.detailAccounts, c.accounts);
        EXPECT_EQ(column(rows, u"id_MnDoc"_s), c.vouchers);
        // An empty list of descriptions means that the case does not check them, not that none are
        // expected.
        if (!c.descriptions.isEmpty())
            EXPECT_EQ(column(rows, u"RowDesc"_s), c.descriptions);
        // For an empty result the index is -1, and value() then returns an empty string instead of
        // failing. That equals the empty closing balance and side of the case with neither
        // account.
        EXPECT_EQ(column(rows, u"Remain4Fee"_s).value(rows.RecordCount() - 1), c.closing);
        EXPECT_EQ(column(rows, u"Remain4Str"_s).value(rows.RecordCount() - 1), c.side);
    }
}

TEST_P(DetailAccountTurnoverTest, TheColumnsAreTheAccountTurnoversLessTheLedgerName)
{
    // The expected names are taken from the account turnover itself and not written out, so the
    // two reports must change together. The comparison covers their order as well as their
    // presence.
    QStringList expected = call(u"AV_ReportDoc4Acc"_s, {{u"@Id_Acc"_s, of(customers)},
                                                         {u"@Id_TypeReport"_s, 18},
                                                         {u"@YearsID_In"_s, years},
                                                         {u"@AllYears"_s, 100}})
                               .fieldNames();
    expected.removeAll(u"NameAccKol"_s);
    EXPECT_EQ(turnover(of(alef), QString()).fieldNames(), expected);
}

TEST_P(DetailAccountTurnoverTest, TheBalanceBroughtForwardIsTheDetailAccountsOwn)
{
    // The first voucher's 500000 comes before the start and is carried in as a debit. The 200000
    // credit of the second voucher brings it to 300000. Its cash row has the same detail account
    // but is left out, because the ledger account is chosen too.
    const DataSet rows = turnover(of(alef), of(customers), u"1403/02/01"_s, 1);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"مانده از قبل"_s, u"دریافت از الف"_s}));
    EXPECT_EQ(column(rows, u"RialBed"_s), (QStringList{u"500000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"500000"_s, u"300000"_s}));
}

TEST_P(DetailAccountTurnoverTest, ADetailListThatIsNoIdListFailsTheCall)
{
    // A condition, a quoted statement and a wrong separator: each has to fail as a whole, with no
    // part of the list used.
    for (const QString &list : {u"1 OR 1=1"_s, u"'; DROP TABLE RowDoc; --"_s, u"2;3"_s}) {
        SCOPED_TRACE(list.toStdString());
        EXPECT_THROW(turnover(list, of(customers)), DbError);
    }
    // Three vouchers with two rows each make 6, so the table is still there with its rows after
    // the refused calls.
    EXPECT_EQ(books->count(u"SELECT COUNT(*) FROM RowDoc"_s), 6);
}

VARDA_ON_BOTH_ENGINES(DetailAccountTurnoverTest);

} // namespace
