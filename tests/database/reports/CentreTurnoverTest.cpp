/*
 * Builds books in which a few voucher rows name cost centres or a project, then checks the row by
 * row turnover that the centre report returns, with its running balance. SetUp() first creates
 * centres, accounts and an invoice with one goods line, then the vouchers, and keeps the ids of
 * the tagged rows for the tests to expect. Each test describes its request with an Ask, turnover()
 * makes the call, and column() reads one field down the rows. The variations cover the group,
 * several centres, a balance brought forward, goods lines and unusable lists.
 */
#include "database/accounts/AnalysisTreeBuilder.h"
#include "database/vouchers/VoucherToolsFixture.h"
#include "database/vocabulary/AnalysisTreeCodes.h"
#include "platform/data/DbError.h"
#include "support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using AnalysisTreeCodes::kCostCentres;
using AnalysisTreeCodes::kProjects;

// A small company worked by hand: the cost centre "تولید" with "خط یک"
// below it, the cost centre "اداری", the project "پل"; an expense account
// and cash. Rows without a centre count for no centre.
//
//   1403/01/10  V1 invoice  هزینه bed 300,000 (خط یک, پل)   صندوق bes 300,000
//   1403/02/05  V2          هزینه bed 200,000 (تولید)       صندوق bes 200,000
//   1403/03/01  V3          صندوق bed 50,000 (تولید)        هزینه bes 50,000 (اداری)
//   1403/03/05  V4 status 21 هزینه bed 999 (تولید)
class CentreTurnoverTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // The base SetUp() may have skipped or failed, and returning from it does not end this
        // one. The books and the connection are used only past this point.
        if (IsSkipped() || HasFailure())
            return;
        AnalysisTreeBuilder tree(*connection, db());
        production = tree.newCentre(kCostCentres, u"تولید"_s, 1);
        lineOne = tree.newCentre(kCostCentres, u"خط یک"_s, 101, production);
        office = tree.newCentre(kCostCentres, u"اداری"_s, 2);
        bridge = tree.newCentre(kProjects, u"پل"_s, 1);
        expense = books->account(u"هزینه"_s, VoucherBooks::kTemporary, 801);
        cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 102);

        // The invoice is stored before its voucher because the voucher's rows carry its id. The 7
        // given here is repeated on the voucher and its rows, which ties them to this document.
        invoice = db().insert(u"INSERT INTO MainWorkOnStuff (ID_Input, DocDate) VALUES (7, '1403/01/10')"_s, {},
                              u"id"_s);
        const qint64 unit = db().insert(u"INSERT INTO StuffUnit (name) VALUES ('کیسه')"_s, {}, u"id"_s);
        const qint64 cement = db().insert(u"INSERT INTO MainStuff (name) VALUES ('سیمان')"_s, {}, u"id"_s);
        // Three units at 100000 make 300000, the amount of the invoice's voucher rows, so the
        // goods line and the row it explains agree.
        db().exec(u"INSERT INTO RowWorkOnStuff (Id_Main, Id_Stuff, ValueUnit01, Id_Unit01, Fee) "
                  "VALUES (:m, :s, 3, :u, 100000)"_s,
                  {{u"m"_s, invoice}, {u"s"_s, cement}, {u"u"_s, unit}});

        v1 = books->voucher(years, {u"1403/01/10"_s, 7});
        // This row gets both a cost centre and a project, so the tests can reach the same row
        // through either group.
        r1 = centred(books->row(v1, expense, 300000, 0, u"خرید سیمان"_s, 7, int(invoice)), lineOne, bridge);
        books->row(v1, cash, 0, 300000, u"خرید سیمان"_s, 7, int(invoice));
        // Runs after both rows of the voucher exist, so that one statement fills the second column
        // of each from its own first.
        db().exec(u"UPDATE RowDoc SET Id_InpUnitMain = Id_InpUnit WHERE Id_Main = :v"_s, {{u"v"_s, v1}});
        v2 = books->voucher(years, {u"1403/02/05"_s, 0, 11, 0, 4});
        r2 = centred(books->row(v2, expense, 200000, 0, u"دستمزد"_s), production);
        books->row(v2, cash, 0, 200000, u"دستمزد"_s);
        v3 = books->voucher(years, {u"1403/03/01"_s, 0, 11, 0, 5});
        r3 = centred(books->row(v3, cash, 50000, 0, u"برگشت"_s), production);
        // The two sides of this voucher belong to different centres. The report on production must
        // list the cash side and leave this one to office.
        r3office = centred(books->row(v3, expense, 0, 50000, u"برگشت"_s), office);
        // The row names production, so its missing 999 in the expected balances shows that its
        // voucher's status keeps it out.
        const qint64 draft = books->voucher(years, {u"1403/03/05"_s, 62, 21});
        centred(books->row(draft, expense, 999, 0), production);
    }

    // Returns the row id it was given, so that a row can be created, tagged and remembered in one
    // expression. An omitted project is written as 0.
    qint64 centred(qint64 row, qint64 cost, qint64 project = 0)
    {
        db().exec(u"UPDATE RowDoc SET IdCostCentral = :c, IdProjectCentral = :p WHERE id = :r"_s,
                  {{u"c"_s, cost}, {u"p"_s, project}, {u"r"_s, row}});
        return row;
    }

    struct Ask
    {
        // Left implicit on purpose of use: a braced list such as a centre and a group converts
        // straight into a request in the call to turnover(). The remaining fields keep their
        // defaults unless a test sets them on a named Ask.
        Ask(const QString &list, int centreGroup = kCostCentres) : centres(list), group(centreGroup) {}

        QString centres;
        int group;
        // Both dates are empty by default, which leaves the period open at both ends.
        QString from, to;
        // With 18 the result holds voucher rows alone; 19 adds the goods lines of an invoice after
        // its row.
        int kind = 18;
        // Set to 1 together with a start date, this puts the balance from before that date in a
        // first row of its own.
        int remain = 0;
        int upper = 1;
    };

    // The account list is passed empty, so rows are picked by centre over all accounts. The
    // voucher id and number bounds are 0 and do not narrow the result in these tests.
    DataSet turnover(const Ask &a)
    {
        return call(u"AV_ReportDoc4WorkCentral"_s, {{u"@ID_WorkCentral"_s, a.centres},
                                                     {u"@IdGroup_In"_s, a.group},
                                                     {u"@Id_Acc"_s, QString()},
                                                     {u"@DocDate01"_s, a.from},
                                                     {u"@DocDate02"_s, a.to},
                                                     {u"@StartIDDoc"_s, 0},
                                                     {u"@EndIDDoc"_s, 0},
                                                     {u"@StartNumDoc"_s, 0},
                                                     {u"@EndNumDoc"_s, 0},
                                                     {u"@Id_TypeReport"_s, a.kind},
                                                     {u"@TsCalulate_RemainDate"_s, a.remain},
                                                     {u"@TS4_AccIsUper"_s, a.upper},
                                                     {u"@AllYears"_s, 100},
                                                     {u"@YearsID_In"_s, years},
                                                     {u"@IDUser4View_In"_s, 1}});
    }

    // Looks the field up once by name and keeps the row order, which matters because a running
    // balance is checked down the rows.
    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }

    static QString of(qint64 id) { return QString::number(id); }

    qint64 production = 0, lineOne = 0, office = 0, bridge = 0, expense = 0, cash = 0, invoice = 0;
    qint64 v1 = 0, v2 = 0, v3 = 0, r1 = 0, r2 = 0, r3 = 0, r3office = 0;
};

TEST_P(CentreTurnoverTest, ACentreListsTheLiveRowsOfItsBranchOverEveryAccount)
{
    // The first row belongs to the centre below production and is found through its parent. Debits
    // of 300000, 200000 and 50000 give the running balance 300000, 500000, 550000. The last debit
    // is on cash, and it still adds to the expense rows because the balance follows the centre.
    const DataSet rows = turnover({of(production)});
    EXPECT_EQ(column(rows, u"IDRow_Doc"_s), (QStringList{of(r1), of(r2), of(r3)}));
    EXPECT_EQ(column(rows, u"Id_Acc"_s), (QStringList{of(expense), of(expense), of(cash)}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"300000"_s, u"500000"_s, u"550000"_s}));
    EXPECT_EQ(column(rows, u"Remain4Str"_s), (QStringList{u"بد"_s, u"بد"_s, u"بد"_s}));
    EXPECT_EQ(column(rows, u"NameCostCentral"_s), (QStringList{u"خط یک"_s, u"تولید"_s, u"تولید"_s}));
    EXPECT_EQ(column(rows, u"Name4MainWorkCentral"_s), column(rows, u"NameCostCentral"_s));
    // The centre reported is the one named on the row, not the one that was asked for, so the
    // first row shows the lower centre.
    EXPECT_EQ(column(rows, u"Id4MainWorkCentral"_s), (QStringList{of(lineOne), of(production), of(production)}));
    EXPECT_EQ(column(turnover({of(lineOne)}), u"IDRow_Doc"_s), QStringList{of(r1)});
    EXPECT_EQ(column(turnover({of(office)}), u"RialBes"_s), QStringList{u"50000"_s});
}

TEST_P(CentreTurnoverTest, TheGroupChoosesTheRowColumnAndIdsOfTheOtherGroupCountForNothing)
{
    // Asked for as a project, the row carries the project's name in this column although it also
    // has a cost centre.
    EXPECT_EQ(column(turnover({of(bridge), kProjects}), u"IDRow_Doc"_s), QStringList{of(r1)});
    EXPECT_EQ(column(turnover({of(bridge), kProjects}), u"Name4MainWorkCentral"_s), QStringList{u"پل"_s});
    // An id from the other group is no error: the call succeeds and returns no rows.
    EXPECT_EQ(turnover({of(bridge), kCostCentres}).RecordCount(), 0);
    EXPECT_EQ(turnover({of(production), kProjects}).RecordCount(), 0);
}

TEST_P(CentreTurnoverTest, SeveralCentresPickedTogetherTellTheirRowsApartByTheCentreName)
{
    Ask both{of(lineOne) + u", "_s + of(office) + u", "_s};
    // With this value the centre's name is put before the description of each row.
    both.upper = 2;
    const DataSet rows = turnover(both);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"خط یک - خرید سیمان"_s, u"اداری - برگشت"_s}));
    // The chosen centres share one running balance: 300000 debit from the first, less the 50000
    // credit of office, leaves 250000.
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"300000"_s, u"250000"_s}));
}

TEST_P(CentreTurnoverTest, TheBalanceBroughtForwardComesFirstOnItsSide)
{
    Ask later{of(production)};
    // The invoice voucher of 1403/01/10 now lies before the start, so its 300000 moves into the
    // brought forward row, on the debit side, and its own row disappears.
    later.from = u"1403/02/01"_s;
    later.remain = 1;
    const DataSet rows = turnover(later);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"مانده از قبل"_s, u"دستمزد"_s, u"برگشت"_s}));
    EXPECT_EQ(column(rows, u"RialBed"_s), (QStringList{u"300000"_s, u"200000"_s, u"50000"_s}));
    EXPECT_EQ(column(rows, u"Remain4Fee"_s).last(), u"550000"_s);
    // The same request, now ended before the third voucher, stops at 300000 + 200000 and shows
    // that the end date does not disturb the amount brought forward.
    later.to = u"1403/02/30"_s;
    EXPECT_EQ(column(turnover(later), u"Remain4Fee"_s), (QStringList{u"300000"_s, u"500000"_s}));
}

TEST_P(CentreTurnoverTest, TheShowWithDetailsFollowsAnInvoiceRowWithItsGoodsLines)
{
    Ask details{of(production)};
    details.kind = 19;
    const DataSet rows = turnover(details);
    EXPECT_EQ(column(rows, u"RowDesc"_s), (QStringList{u"خرید سیمان"_s, u"سیمان"_s, u"دستمزد"_s, u"برگشت"_s}));
    EXPECT_EQ(column(rows, u"WorkStuff2NameUnit01"_s).at(1), u"کیسه"_s);
    EXPECT_EQ(column(rows, u"WorkStuff2FinalFeeRow"_s).at(1), u"300000"_s);
    // The goods line repeats the balance of the invoice row above it. It explains an amount
    // already counted; adding it again would give 600000 in the second place.
    EXPECT_EQ(column(rows, u"Remain4Fee"_s), (QStringList{u"300000"_s, u"300000"_s, u"500000"_s, u"550000"_s}));
    details.kind = 20;   // only 19 asks for the goods lines here
    EXPECT_EQ(turnover(details).RecordCount(), 3);
}

TEST_P(CentreTurnoverTest, AMalformedCentreListFailsTheCallAndAnEmptyOneListsNothing)
{
    // The text starts with a valid id, so the list has to be checked to its end for the call to
    // fail.
    EXPECT_THROW(turnover({of(production) + u") OR (1=1"_s}), DbError);
    // An empty list means no centre here and not every centre, unlike the empty account list that
    // turnover() passes.
    EXPECT_EQ(turnover({QString()}).RecordCount(), 0);
}

VARDA_ON_BOTH_ENGINES(CentreTurnoverTest);

} // namespace
