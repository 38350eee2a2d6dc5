/*
 * Builds a small set of books whose voucher rows name cost centres or a project, then checks how
 * the centre balance procedure divides their amounts into opening, before the period and within
 * it. SetUp() creates centres, accounts and vouchers in that order, because later steps use the
 * ids of earlier ones. A test fills an Ask, balance() turns it into the call, and column() pulls
 * out one field over the rows for comparison with ids or amounts worked out from the table of
 * vouchers below.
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

// Cost centres "تولید" (with "خط الف" and "خط ب" below it) and "اداری",
// the project "پل", and the rows that name them (the other side of each
// voucher names no centre):
//
//   1403/01/01 opening  هزینه bed 100,000 (خط الف)
//   1403/02/01          هزینه bed 40,000 (خط ب)
//   1403/03/01          صندوق bed 10,000 (تولید)   هزینه bes 10,000 (اداری)
//   1403/04/01          هزینه bed 7,000 (پل)
//   1403/04/02 status 21 هزینه bed 999 (خط الف)
class CentreBalanceTest : public VoucherToolsFixture
{
protected:
    void SetUp() override
    {
        VoucherToolsFixture::SetUp();
        // A skip or failure in the base SetUp() does not stop this one by itself. Without the
        // return, the code below would go on to use books and a connection that may not be ready.
        if (IsSkipped() || HasFailure())
            return;
        AnalysisTreeBuilder tree(*connection, db());
        // The parent has to be created first, since its id is handed to the two lines below it.
        production = tree.newCentre(kCostCentres, u"تولید"_s, 1);
        lineA = tree.newCentre(kCostCentres, u"خط الف"_s, 101, production);
        lineB = tree.newCentre(kCostCentres, u"خط ب"_s, 102, production);
        office = tree.newCentre(kCostCentres, u"اداری"_s, 2);
        bridge = tree.newCentre(kProjects, u"پل"_s, 1);
        expense = books->account(u"هزینه"_s, VoucherBooks::kTemporary, 801);
        cash = books->account(u"صندوق"_s, VoucherBooks::kPermanent, 102);

        // The amount of this voucher is expected in OpenedDoc_Bed, apart from the other movements
        // before the start date.
        const qint64 opening = books->voucher(years, {u"1403/01/01"_s, 0, 11, 11});
        centred(books->row(opening, expense, 100000, 0), lineA);
        books->row(opening, cash, 0, 100000);
        const qint64 v2 = books->voucher(years, {u"1403/02/01"_s});
        centred(books->row(v2, expense, 40000, 0), lineB);
        books->row(v2, cash, 0, 40000);
        const qint64 v3 = books->voucher(years, {u"1403/03/01"_s});
        centred(books->row(v3, cash, 10000, 0), production);
        centred(books->row(v3, expense, 0, 10000), office);
        const qint64 v4 = books->voucher(years, {u"1403/04/01"_s});
        // The cost centre is 0 here and only the project is set, so these 7000 must appear in the
        // project tree and in no cost centre.
        centred(books->row(v4, expense, 7000, 0), 0, bridge);
        books->row(v4, cash, 0, 7000);
        // With no end date in the default request, the status is what keeps this row out. If it
        // were counted, the branch total of 150000 would become 150999.
        const qint64 draft = books->voucher(years, {u"1403/04/02"_s, 0, 21});
        centred(books->row(draft, expense, 999, 0), lineA);
    }

    // Both columns are written on each call, so leaving out the project resets it to 0 instead of
    // keeping an earlier value.
    void centred(qint64 row, qint64 cost, qint64 project = 0)
    {
        db().exec(u"UPDATE RowDoc SET IdCostCentral = :c, IdProjectCentral = :p WHERE id = :r"_s,
                  {{u"c"_s, cost}, {u"p"_s, project}, {u"r"_s, row}});
    }

    // The defaults ask for cost centres of level 1 from 1403/02/15 with no end date. That start
    // lies between the second and third vouchers, which puts 40000 before the period and 10000
    // inside it.
    struct Ask
    {
        int group = kCostCentres;
        int level = 1;
        QString centres, parents;
        QString from = u"1403/02/15"_s, to;
    };

    // Only the fields of Ask and the year vary. The voucher id and number bounds stay 0, and with
    // them vouchers are not cut off in these tests.
    DataSet balance(const Ask &a)
    {
        return call(u"AV_BalanceCostProjectLvNew"_s, {{u"@IdGroup_In"_s, a.group},
                                                       {u"@LvAcc_In"_s, a.level},
                                                       {u"@IDAcc_In"_s, a.centres},
                                                       {u"@IDUp_In"_s, a.parents},
                                                       {u"@StartDate"_s, a.from},
                                                       {u"@EndDate"_s, a.to},
                                                       {u"@StartIDDoc"_s, 0},
                                                       {u"@EndIDDoc"_s, 0},
                                                       {u"@StartNumDoc"_s, 0},
                                                       {u"@EndNumDoc"_s, 0},
                                                       {u"@TS4_ColView"_s, 2},
                                                       {u"@YearsID_In"_s, years},
                                                       {u"@Ts4_Work"_s, 118822}});
    }

    // Keeps the row order and compares as text, so an expectation checks both the amounts and the
    // order in which centres come back.
    static QStringList column(const DataSet &rows, const QString &name)
    {
        QStringList out;
        const int at = rows.fieldIndex(name);
        for (const QVariantList &r : rows.allRows())
            out << r.value(at).toString();
        return out;
    }

    static QString of(qint64 id) { return QString::number(id); }

    qint64 production = 0, lineA = 0, lineB = 0, office = 0, bridge = 0, expense = 0, cash = 0;
};

TEST_P(CentreBalanceTest, ACentreOfTheLevelSumsItsBranchInTheThreeParts)
{
    // Only the two top centres are returned, the children being summed into their parent.
    // Production's 150000 is 100000 from the first line, 40000 from the second and 10000 of its
    // own. That last amount was booked on cash, so the sum goes by centre and not by account.
    const DataSet rows = balance({});
    EXPECT_EQ(column(rows, u"IdAcc"_s), (QStringList{of(production), of(office)}));
    EXPECT_EQ(column(rows, u"OpenedDoc_Bed"_s), (QStringList{u"100000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"RemainThisTime4Bed"_s), (QStringList{u"40000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"PeriodBed"_s), (QStringList{u"10000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"PeriodBes"_s), (QStringList{u"0"_s, u"10000"_s}));
    EXPECT_EQ(column(rows, u"RemainAllBed"_s), (QStringList{u"150000"_s, u"0"_s}));
    EXPECT_EQ(column(rows, u"RemainAllBes"_s), (QStringList{u"0"_s, u"10000"_s}));
    EXPECT_EQ(column(rows, u"NameAcc"_s), (QStringList{u"تولید"_s, u"اداری"_s}));
}

TEST_P(CentreBalanceTest, TheGroupChoosesTheTreeAndTheRowColumn)
{
    // The same call with the other group reads the project named on a row, so the one project
    // comes back with its 7000 and no cost centre is listed.
    Ask projects;
    projects.group = kProjects;
    const DataSet rows = balance(projects);
    EXPECT_EQ(column(rows, u"IdAcc"_s), QStringList{of(bridge)});
    EXPECT_EQ(column(rows, u"PeriodBed"_s), QStringList{u"7000"_s});
}

// Below a parent at a level, right below it with level 0, or the centres
// themselves.
TEST_P(CentreBalanceTest, ChildrenAParentsLevelOrTheChosenCentres)
{
    Ask below;
    below.level = 2;
    below.parents = of(production) + u", "_s;
    EXPECT_EQ(column(balance(below), u"IdAcc"_s), (QStringList{of(lineA), of(lineB)}));
    EXPECT_EQ(column(balance(below), u"RemainAllBed"_s), (QStringList{u"100000"_s, u"40000"_s}));
    // The parent stays set from the step above. Level 0 then finds the same two children without
    // the test having to name their level.
    below.level = 0;
    EXPECT_EQ(column(balance(below), u"IdAcc"_s), (QStringList{of(lineA), of(lineB)}));
    Ask chosen;
    // Level is still 1 from the defaults, yet a level 2 centre is returned, so a list of centres
    // overrides it. The list names the second line first, but office comes first: SetUp() numbers
    // them 102 and 2.
    chosen.centres = of(lineB) + u", "_s + of(office) + u", "_s;
    // In code order, each at its own level.
    EXPECT_EQ(column(balance(chosen), u"IdAcc"_s), (QStringList{of(office), of(lineB)}));
    EXPECT_EQ(column(balance(chosen), u"Lv_Acc"_s), (QStringList{u"1"_s, u"2"_s}));
}

TEST_P(CentreBalanceTest, TheEndDateBoundsEveryPartAndAMalformedListFails)
{
    // The end falls before the voucher of 1403/03/01, so production loses its own 10000 and keeps
    // 100000 + 40000. Office stays in the list with 0, although its one row lies after the end.
    Ask early;
    early.to = u"1403/02/20"_s;
    EXPECT_EQ(column(balance(early), u"RemainAllBed"_s), (QStringList{u"140000"_s, u"0"_s}));
    Ask bad;
    bad.centres = u"1 OR 1=1"_s;
    EXPECT_THROW(balance(bad), DbError);
}

VARDA_ON_BOTH_ENGINES(CentreBalanceTest);

} // namespace
