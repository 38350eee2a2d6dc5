/*
 * Checks the code proposals as plain functions, then the tree procedures against an opened company
 * database. The fixture opens the company and makes a builder; each database test creates its
 * items through it, calls an operation and compares both the answer and the stored rows. Answers
 * share one number: an id or 1 for success, 0 for a refusal, and 11, 22, 33 or 55 for what holds
 * an item. Since ids and those codes come back the same way, the tests look at the tables too.
 */
#include "database/accounts/AnalysisTreeBuilder.h"

#include "database/CompanyEngineTest.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "database/vocabulary/AnalysisCodeRules.h"
#include "support/QtPrinters.h"

using namespace AnalysisTreeCodes;

namespace {

// Database tests share this fixture. The helpers read levels and parents from the table, not from
// what was sent.
class AnalysisTreeProcedures : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // When the company does not open, tree stays null, so no test body may use it after this
        // return.
        if (!openCompany(registerAccountsProcedures))
            return;
        // Comes after openCompany() because the builder binds to the open connection and database.
        tree = std::make_unique<AnalysisTreeBuilder>(*connection, db());
    }

    DataSet details(int period = 1)
    {
        // Every filter is sent as 0 or empty, so the period alone decides which accounts are
        // listed.
        return connection->call(QStringLiteral("Av_MainTafsili"),
                                {{QStringLiteral("@id_In"), 0}, {QStringLiteral("@IdGroup_In"), QString()},
                                 {QStringLiteral("@SubAcc_In"), 0}, {QStringLiteral("@LvAcc_In"), 0},
                                 {QStringLiteral("@IdUpAcc_In"), 0}, {QStringLiteral("@VisableRow_In"), 0},
                                 {QStringLiteral("@IDYears_In"), period}});
    }
    QList<qint64> detailIds(int period = 1)
    {
        // Ids come in the order the procedure lists them; the tests ask only whether one is
        // contained.
        QList<qint64> ids;
        DataSet rows = details(period);
        for (rows.First(); !rows.Eof(); rows.Next())
            ids << rows.value(QStringLiteral("Id")).toLongLong();
        return ids;
    }
    // detail() sends level 0, so any other value here was worked out by the procedure.
    int level(qint64 id) { return tree->detailValue(id, "Lv_Acc").toInt(); }
    // 0 means a top-level account.
    qint64 parentOf(qint64 id) { return tree->detailValue(id, "Id_Up").toLongLong(); }

    // Refers to the base fixture's connection. As a member of the derived class it is destroyed
    // before the base members.
    std::unique_ptr<AnalysisTreeBuilder> tree;
};

TEST(AnalysisCodeRules, ProposalFollowsTheParentsLevelUntilSiblingsExist)
{
    // Rows pair the next free sibling code with the parent's code and level, and give the proposal
    // expected from them.
    struct Case
    {
        // The highest sibling code plus one, or 1 when there are no siblings; only that 1 makes
        // the proposal start from the parent's code.
        qint64 next;
        qint64 parentCode;
        int parentLevel;
        qint64 proposal;
    } cases[] = {
        {1, 0, 0, 101},                       // the first account of an empty tree
        {103, 0, 0, 103},                     // later top-level accounts count on
        {1, 101, 1, 101001},                  // levels 1 and 2 add "001"
        {1, 101001, 2, 101001001},
        {1, 101001001, 3, 1010010011},        // deeper levels add "1"
        {1, 1010010011, 4, 10100100111},      // eleven digits still fit 64 bits
        {6, 101, 1, 6},                       // a sibling typed as 5 gives 6
    };
    for (const Case &c : cases)
        EXPECT_EQ(AnalysisCodeRules::propose(c.next, c.parentCode, c.parentLevel), c.proposal) << c.parentCode;
    // Cost objects keep 32-bit codes: beyond the range the proposal is 1.
    EXPECT_EQ(AnalysisCodeRules::proposeWorkCentral(1, 214748365, 3), 1);
    // 2147483648 is one past the 32-bit maximum and falls back to 1, while 2147483647 below is
    // still kept. The check above passes the limit by building on the parent: 214748365 * 10 + 1 =
    // 2147483651.
    EXPECT_EQ(AnalysisCodeRules::proposeWorkCentral(2147483648LL, 5, 1), 1);
    EXPECT_EQ(AnalysisCodeRules::proposeWorkCentral(2147483647LL, 5, 1), 2147483647);
    // Within the range the rule is that of detail accounts: 101 * 1000 + 1 = 101001.
    EXPECT_EQ(AnalysisCodeRules::proposeWorkCentral(1, 101, 1), 101001);
}

TEST_P(AnalysisTreeProcedures, CreateRefusesACodeTheTreeAlreadyHas)
{
    // Takes code 101 first, so that the later create and the later edit both have something to
    // clash with.
    const qint64 first = tree->newDetail(QStringLiteral("اشخاص"), 101);
    ASSERT_GT(first, 0);
    EXPECT_EQ(tree->newDetail(QStringLiteral("شرکت ها"), 101), 0);
    const qint64 second = tree->newDetail(QStringLiteral("شرکت ها"), 102);
    // The edits below need a real id, so the test stops here if the create failed.
    ASSERT_GT(second, 0);
    // An edit may keep its own code but not take another's.
    EXPECT_EQ(tree->detail(kEditOrMove, second, QStringLiteral("شرکت ها"), 102), second);
    EXPECT_EQ(tree->detail(kEditOrMove, second, QStringLiteral("شرکت ها"), 101), 0);
    // The refused edit must leave the row as it was, not only answer 0.
    EXPECT_EQ(tree->detailValue(second, "CodeAcc").toLongLong(), 102);
    // 0 is no code; index numbers may repeat.
    EXPECT_GT(tree->newDetail(QStringLiteral("بدون کد ۱"), 0), 0);
    // The second account with code 0 is the real check: the first had nothing to clash with.
    EXPECT_GT(tree->newDetail(QStringLiteral("بدون کد ۲"), 0), 0);

    // Cost objects: unique within their group only.
    const qint64 cost = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    ASSERT_GT(cost, 0);
    EXPECT_EQ(tree->newCentre(kCostCentres, QStringLiteral("اداری"), 101), 0);
    // Code 101 is taken among the cost centres, but a project may still have it.
    const qint64 project = tree->newCentre(kProjects, QStringLiteral("پروژه پل"), 101);
    EXPECT_GT(project, 0);
    EXPECT_EQ(tree->centre(kEditOrMove, project, 0, QStringLiteral("پروژه پل"), 102), project);
    const qint64 office = tree->newCentre(kCostCentres, QStringLiteral("اداری"), 102);
    // The group is sent as 0, yet the clash with the first cost centre is found, so the check has
    // to use the group stored in the row.
    EXPECT_EQ(tree->centre(kEditOrMove, office, 0, QStringLiteral("اداری"), 101), 0);
}

TEST_P(AnalysisTreeProcedures, NextCodeCountsTheParentsChildrenAndIndexesTheWholeTable)
{
    // The children get 101001 and 101005, leaving a gap. The next code must be 101006: highest
    // plus one, not the first free number.
    const qint64 top = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    tree->newCentre(kCostCentres, QStringLiteral("خط ۱"), 101001, top);
    tree->newCentre(kCostCentres, QStringLiteral("خط ۲"), 101005, top);
    // Gives all rows index 40, so the next index is 41 whichever rows are counted.
    db().exec(QStringLiteral("UPDATE MainWorkCentral SET shakhes = 40"));
    // Both procedures take the same two parameters; the group is left at 0.
    const auto next = [this](const QString &procedure, qint64 up) {
        return connection->call(procedure, {{QStringLiteral("@IdUp_In"), up}, {QStringLiteral("@IdGroup_In"), 0}});
    };
    DataSet answer = next(QStringLiteral("AV_MainWorkCentral_NextCode"), top);
    EXPECT_EQ(answer.Expr1(), 101006);
    // Puts the cursor on the answer row before a column is read by name.
    answer.First();
    EXPECT_EQ(answer.value(QStringLiteral("NextShakhes")).toLongLong(), 41);
    // Parent 999 has no children, so counting starts at 1.
    EXPECT_EQ(next(QStringLiteral("AV_MainWorkCentral_NextCode"), 999).Expr1(), 1);
    // The detail table is still empty here; after code 5 is added the same call answers 6.
    EXPECT_EQ(next(QStringLiteral("AV_MainTafsili_NextCode"), 0).Expr1(), 1);
    tree->newDetail(QStringLiteral("اشخاص"), 5);
    EXPECT_EQ(next(QStringLiteral("AV_MainTafsili_NextCode"), 0).Expr1(), 6);
}

TEST_P(AnalysisTreeProcedures, DeleteAndRemovalAnswerWhatHoldsTheItem)
{
    // One parent with four children. Three of them are each held by a different table, and the
    // first is left free so that its delete can succeed.
    const qint64 parent = tree->newDetail(QStringLiteral("اشخاص"), 101);
    const qint64 child = tree->newDetail(QStringLiteral("علی"), 101001, parent);
    const qint64 billed = tree->newDetail(QStringLiteral("رضا"), 101002, parent);
    const qint64 automatic = tree->newDetail(QStringLiteral("فروشگاه"), 101003, parent);
    const qint64 booked = tree->newDetail(QStringLiteral("حسن"), 101004, parent);
    tree->invoice(billed);
    tree->autoCounterparty(automatic);
    // Booked in period 2 on purpose, to tell a delete from a removal out of period 1.
    tree->voucherRow(booked, 0, 2);

    // Answers name the holder: 11 for children, 33 for an invoice, 55 for an automatic
    // counterparty, 22 for voucher rows.
    EXPECT_EQ(tree->detailWork(kDelete, parent), 11);
    EXPECT_EQ(tree->detailWork(kDelete, billed), 33);
    EXPECT_EQ(tree->detailWork(kRemoveFromPeriod, automatic), 55);
    // The call carries period 1 but the voucher lies in period 2: a delete is stopped by vouchers
    // of another period too.
    EXPECT_EQ(tree->detailWork(kDelete, booked), 22);
    // Vouchers of period 2 do not hold the account in period 1.
    EXPECT_EQ(tree->detailWork(kRemoveFromPeriod, booked, 0, 1), 1);
    // Removal works per period: the account leaves the list of period 1 and stays in that of
    // period 2.
    EXPECT_FALSE(detailIds(1).contains(booked));
    EXPECT_TRUE(detailIds(2).contains(booked));
    // A refused delete leaves the account listed.
    EXPECT_TRUE(detailIds(1).contains(billed));

    EXPECT_EQ(tree->detailWork(kDelete, child), 1);
    // Looks in period 2 although the delete was sent with period 1, as a delete must take the
    // account out of both.
    EXPECT_FALSE(detailIds(2).contains(child));

    const qint64 cost = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    const qint64 line = tree->newCentre(kCostCentres, QStringLiteral("خط ۱"), 101001, cost);
    // Detail 0 keeps the voucher from holding anything but the cost object.
    tree->voucherRow(0, line);
    // Cost objects answer with the same numbers: 11 for children, 22 for vouchers, 33 for
    // invoices.
    EXPECT_EQ(tree->centre(kDelete, cost, 0, QString(), 0), 11);
    EXPECT_EQ(tree->centre(kDelete, line, 0, QString(), 0), 22);
    const qint64 store = tree->newCentre(kCostCentres, QStringLiteral("انبار"), 102);
    tree->invoice(0, store);
    EXPECT_EQ(tree->centre(kDelete, store, 0, QString(), 0), 33);
}

TEST_P(AnalysisTreeProcedures, MovesKeepTheBranchAndRefuseLoopsAndDepth)
{
    // Builds a > b > c, with another top-level account beside it as the target of the move.
    const qint64 a = tree->newDetail(QStringLiteral("الف"), 101);
    const qint64 b = tree->newDetail(QStringLiteral("ب"), 101001, a);
    const qint64 c = tree->newDetail(QStringLiteral("ج"), 101001001, b);
    const qint64 other = tree->newDetail(QStringLiteral("د"), 102);

    // Under its own descendant, or under itself: refused, nothing changes.
    EXPECT_EQ(tree->detailWork(kEditOrMove, a, c), 0);
    EXPECT_EQ(tree->detailWork(kEditOrMove, a, a), 0);
    // Checked after both refusals, so neither may have written a parent.
    EXPECT_EQ(parentOf(a), 0);

    // The branch moves whole, its levels follow.
    EXPECT_EQ(tree->detailWork(kEditOrMove, b, other), 1);
    EXPECT_EQ(parentOf(b), other);
    // Only b is named in the move; c keeps b as its parent and travels with it.
    EXPECT_EQ(parentOf(c), b);
    EXPECT_EQ(level(c), 3);
    // SubAcc goes back to 1 once the last child has left, and becomes 2 on the account that gained
    // one.
    EXPECT_EQ(tree->detailValue(a, "SubAcc").toInt(), 1);
    EXPECT_EQ(tree->detailValue(other, "SubAcc").toInt(), 2);

    // A chain of five levels cannot take a branch of two below its fourth.
    qint64 up = 0;
    QList<qint64> chain;
    for (int i = 0; i < 5; ++i) {
        // Each new account becomes the parent of the next, giving levels 1 to 5 with codes 200 to
        // 204.
        up = tree->newDetail(QStringLiteral("سطح %1").arg(i + 1), 200 + i, up);
        ASSERT_GT(up, 0);
        chain << up;
    }
    // A sixth level is refused on create as well.
    EXPECT_EQ(tree->newDetail(QStringLiteral("سطح ۶"), 300, chain.last()), 0);
    // Below level 4, b would stand at 5 and its child c at 6, so the whole move fails. Moving c
    // alone, two lines down, fits at level 5.
    EXPECT_EQ(tree->detailWork(kEditOrMove, b, chain.at(3)), 0);
    EXPECT_EQ(parentOf(b), other);
    EXPECT_EQ(tree->detailWork(kEditOrMove, c, chain.at(3)), 1);
    EXPECT_EQ(level(c), 5);

    // To the top: the parent the tree sends is kept as 0.
    EXPECT_EQ(tree->detailWork(kEditOrMove, b, kTopParent), 1);
    EXPECT_EQ(parentOf(b), 0);
    // The level follows the new parent: at the top b goes from 2 to 1.
    EXPECT_EQ(level(b), 1);
}

TEST_P(AnalysisTreeProcedures, EditKeepsTheRolesOfAnAccountVouchersUse)
{
    const qint64 id = tree->newDetail(QStringLiteral("علی"), 101);
    // From here on a voucher row names the account, which is what fixes its roles.
    tree->voucherRow(id);
    // Sends a new name, a new ledger list and cost role 11 in one call. It succeeds, but only the
    // name and the list change; the role stays at the 12 set on creation.
    EXPECT_EQ(tree->detail(kEditOrMove, id, QStringLiteral("علی رضایی"), 101, 0, 1, 1, QStringLiteral(",7,"), 11), id);
    EXPECT_EQ(tree->detailValue(id, "CostCentral").toInt(), 12);
    EXPECT_EQ(tree->detailValue(id, "nameacc").toString(), QStringLiteral("علی رضایی"));
    EXPECT_EQ(tree->detailValue(id, "IdGroup").toString(), QStringLiteral(",7,"));
    // Changes the activity alone, and answers the id, not 1.
    EXPECT_EQ(tree->detailWork(kActivity, id, 0, 1, 2), id);
    EXPECT_EQ(tree->detailValue(id, "VisableRow").toInt(), 2);
    // A ledger-account list beyond its 100 characters is refused, not cut.
    EXPECT_EQ(tree->detail(kEditOrMove, id, QStringLiteral("علی"), 101, 0, 1, 1, QString(101, QLatin1Char('1'))), 0);
}

// TEST_P bodies run only once they are instantiated for their fixture; the plain TEST of the code
// rules does not depend on this line.
VARDA_ON_BOTH_ENGINES(AnalysisTreeProcedures);

} // namespace
