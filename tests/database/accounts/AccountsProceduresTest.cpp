/*
 * Runs the chart-of-accounts procedures against a company database and checks both their answers
 * and the rows they leave behind. ChartBuilder creates accounts, voucher rows and automatic
 * accounts and works on them, while call() and list() reach procedures by name. Refusals come back
 * as 0 or a reason code in the answer, so tests compare numbers and often read the account again.
 * Codes such as 101 recur from test to test although a repeated code is refused, so each test
 * needs a company database of its own.
 */
#include "database/accounts/ChartBuilder.h"

#include "database/CompanySchema.h"
#include "database/procedures/accounts/AccountsProcedures.h"
#include "platform/data/CompanyConnection.h"
#include "database/CompanyEngineTest.h"
#include "platform/data/ProcedureRegistry.h"
#include "support/QtPrinters.h"

using namespace AccountCodes;

namespace {

class AccountsProcedures : public CompanyEngineTest
{
protected:
    void SetUp() override
    {
        // Only this area's procedures: the test stands apart from the others.
        if (!openCompany(registerAccountsProcedures))
            return;
        // ChartBuilder takes the dereferenced connection, so it can be made only after
        // openCompany() has succeeded; on a skipped or failed start chart stays null.
        chart = std::make_unique<ChartBuilder>(*connection, db());
    }
    DataSet call(const QString &name, const ProcParams &params) { return connection->call(name, params); }

    // up is the parent whose branch is listed, with 0 for the whole chart. Mode 1 of showGroups
    // brings in the group rows as parents of the ledger accounts; mode 2, given a parent, answers
    // its children and grandchildren alike without the parent itself. With visible at 0, active
    // and inactive accounts are both listed.
    DataSet list(qint64 up, int showGroups, int period = 1, int visible = 0)
    {
        return call(QStringLiteral("AV_MainAcc"),
                    {{QStringLiteral("@IdAcc_In"), 0}, {QStringLiteral("@ShakhesAcc_In"), 0},
                     {QStringLiteral("@SubAcc_In"), 0}, {QStringLiteral("@LvAcc_In"), 0},
                     {QStringLiteral("@IdUpAcc_In"), up}, {QStringLiteral("@ShowGroupAcc_In"), showGroups},
                     {QStringLiteral("@VisableRow_In"), visible}, {QStringLiteral("@ShowAllCol"), kShowAllCol},
                     {QStringLiteral("@Ts4Tafsili_In"), 0}, {QStringLiteral("@IDYears_In"), period}});
    }
    QList<qint64> ids(DataSet rows)
    {
        QList<qint64> out;
        for (rows.First(); !rows.Eof(); rows.Next())
            out << rows.value(QStringLiteral("id")).toLongLong();
        return out;
    }
    // Ensures a table the cheque or floating-detail subsystems will own, in its
    // smallest form, for the usage tests.
    void ensureTable(const QString &name, const QString &columns)
    {
        // Creating a table that already exists would fail, so a schema that has it keeps its own
        // form.
        if (!db().tableExists(name))
            db().execDdl(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns));
    }

    // Built on the base class's connection; as a member of the derived class it is destroyed
    // before that connection.
    std::unique_ptr<ChartBuilder> chart;
};

TEST_P(AccountsProcedures, CreatesAccountsWithLevelsFromTheirParentsAndMarksParents)
{
    const qint64 gl = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 sub = chart->sub(gl, 10101, QStringLiteral("صندوق مرکزی"));
    const qint64 leaf = chart->sub(sub, 10101001, QStringLiteral("صندوق شعبه"));
    ASSERT_GT(gl, 0);
    ASSERT_GT(leaf, 0);
    EXPECT_EQ(chart->value(gl, "Lv_Acc"), 1);
    EXPECT_EQ(chart->value(gl, "ID_Up"), 0);
    EXPECT_EQ(chart->value(sub, "Lv_Acc"), 2);
    EXPECT_EQ(chart->value(leaf, "Lv_Acc"), 3);
    // The mark of gl has to change when sub is created, after gl itself was written.
    EXPECT_EQ(chart->value(gl, "SubAcc"), kHasChildren);
    EXPECT_EQ(chart->value(leaf, "SubAcc"), kLeaf);

    // The tree hangs the general ledger account under its group row.
    DataSet tree = list(0, 1);
    ASSERT_TRUE(tree.Locate(QStringLiteral("id"), gl));
    // Group rows share the id column with accounts, shifted by kGroupRowBase, so group 1 appears
    // as kGroupRowBase + 1.
    EXPECT_EQ(tree.value(QStringLiteral("IDUp_New")).toLongLong(), kGroupRowBase + 1);
    EXPECT_EQ(tree.value(QStringLiteral("NameUp")).toString(), QStringLiteral("دارایی های جاری"));
    // No account was made in group 9, yet its row is in the tree, at level 0 above the ledger
    // accounts.
    ASSERT_TRUE(tree.Locate(QStringLiteral("id"), kGroupRowBase + 9));
    EXPECT_EQ(tree.value(QStringLiteral("Lv_Acc")).toInt(), 0);
    EXPECT_EQ(ids(list(gl, 2)), (QList<qint64>{sub, leaf}));
}

TEST_P(AccountsProcedures, RefusesRepeatedCodesEmptyNamesAndMissingGroups)
{
    const qint64 first = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 second = chart->ledger(1, 102, QStringLiteral("بانک"));
    ASSERT_GT(second, 0);
    // 0 is the refusal. In turn: code 101 is taken, a name of blanks counts as empty, group 42
    // does not exist, and code 0 is no code.
    EXPECT_EQ(chart->ledger(1, 101, QStringLiteral("دیگر")), 0);
    EXPECT_EQ(chart->ledger(1, 103, QStringLiteral("   ")), 0);
    EXPECT_EQ(chart->ledger(42, 4201, QStringLiteral("بی گروه")), 0);
    EXPECT_EQ(chart->sub(first, 0, QStringLiteral("بی کد")), 0);
    // Editing the second account onto the first one's code is refused and changes nothing.
    EXPECT_EQ(chart->acc(second, 0, 101, QStringLiteral("بانک"), 0, 1, kEditOrMove, 1).Expr1(), 0);
    EXPECT_EQ(chart->value(second, "CodeAcc"), 102);
    // Keeping its own code is no repeat.
    EXPECT_EQ(chart->acc(second, 7, 102, QStringLiteral("بانک ملی"), 0, 1, kEditOrMove, 1).Expr1(), second);
    EXPECT_EQ(chart->value(second, "shakhes"), 7);
}

TEST_P(AccountsProcedures, SubAccountsAreRefusedUnderUsedOrDeepestAccounts)
{
    const qint64 withRows = chart->ledger(1, 101, QStringLiteral("صندوق"));
    chart->voucherRow(withRows, 100, 0);
    const qint64 automatic = chart->ledger(1, 102, QStringLiteral("بانک"));
    chart->autoAccount(automatic);
    qint64 parent = chart->ledger(2, 201, QStringLiteral("زمین"));
    // Four sub-accounts below ledger 201, each the parent of the next, bring parent to level 5,
    // the deepest.
    for (qint64 code : {20101, 20101001, 201010011, 2010100111})
        parent = chart->sub(parent, code, QStringLiteral("سطح %1").arg(code));
    ASSERT_EQ(chart->value(parent, "Lv_Acc"), 5);

    EXPECT_EQ(chart->sub(withRows, 10101, QStringLiteral("الف")), 0);
    EXPECT_EQ(chart->sub(automatic, 10201, QStringLiteral("ب")), 0);
    EXPECT_EQ(chart->sub(parent, 20101001111, QStringLiteral("ششم")), 0);
    EXPECT_EQ(call(QStringLiteral("TS_WorkDoc4_OneAcc"), {{QStringLiteral("@IdAcc_In"), withRows}}).Expr1(), kUsed);
    EXPECT_EQ(call(QStringLiteral("TS_AccAuto4_OneAcc"), {{QStringLiteral("@IdAcc_In"), automatic}}).Expr1(), kUsed);
    // The two checks answer apart: withRows is used by vouchers but is no automatic account, so
    // this procedure gives 1 for it.
    EXPECT_EQ(call(QStringLiteral("TS_AccAuto4_OneAcc"), {{QStringLiteral("@IdAcc_In"), withRows}}).Expr1(), 1);
    // A group row always takes a general ledger account.
    EXPECT_GT(chart->acc(0, 0, 301, QStringLiteral("پرداختنی"), kGroupRowBase + 3, 0, kCreate).Expr1(), 0);
}

TEST_P(AccountsProcedures, DeletionAnswersTheReasonOfEachUse)
{
    struct Case
    {
        const char *use;
        std::function<void(qint64)> hold;
        int answer;
    };
    // The lambdas capture by reference and run inside this test, while chart and the database are
    // open. The sub-account's code is derived from its parent's, 101 giving 101 * 100 + 1 = 10101.
    const QList<Case> cases{
        {"sub-account", [&](qint64 id) { chart->sub(id, chart->value(id, "CodeAcc") * 100 + 1, QStringLiteral("زیر")); },
         kHasSubAccounts},
        {"voucher rows", [&](qint64 id) { chart->voucherRow(id, 0, 50); }, kHasVoucherRows},
        {"automatic account", [&](qint64 id) { chart->autoAccount(id); }, kIsAutoAccount},
        {"cheque", [&](qint64 id) {
             ensureTable(QStringLiteral("MainChek"), QStringLiteral("id INTEGER, Id_Acc INTEGER"));
             db().exec(QStringLiteral("INSERT INTO MainChek (Id_Acc) VALUES (:a)"), {{QStringLiteral("a"), id}});
         }, kHasCheques},
        {"floating detail", [&](qint64 id) {
             ensureTable(QStringLiteral("MainTafsili"), QStringLiteral("ID INTEGER, IdGroup VARCHAR(100)"));
             // The id sits inside a comma-wrapped list, as in ,99999,12, for account 12, so the
             // check has to find it among others.
             db().exec(QStringLiteral("INSERT INTO MainTafsili (IdGroup) VALUES (:g)"),
                       {{QStringLiteral("g"), QStringLiteral(",99999,%1,").arg(id)}});
         }, kHasFloatingDetails},
    };
    int code = 101;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.use);
        // A fresh account for each case, with codes running from 101 to 105, keeps one use from
        // answering for another.
        const qint64 id = chart->ledger(1, code, QStringLiteral("حساب %1").arg(code));
        ++code;
        c.hold(id);
        EXPECT_EQ(chart->work(kDelete, id), c.answer);
        EXPECT_EQ(chart->work(kRemoveFromPeriod, id), c.answer);
        EXPECT_TRUE(chart->exists(id));
    }
    const qint64 free = chart->ledger(2, 201, QStringLiteral("آزاد"));
    EXPECT_EQ(chart->work(kDelete, free), kDone);
    EXPECT_FALSE(chart->exists(free));
    // A group row and an unknown id are no accounts to delete; they answer 0 rather than a reason.
    EXPECT_EQ(chart->work(kDelete, kGroupRowBase + 1), 0);
    EXPECT_EQ(chart->work(kDelete, 999999), 0);
}

// Tables of subsystems not built yet (cheque books, floating detail
// accounts) hold nothing: a missing table answers "not used" rather than
// failing the deletion.
TEST_P(AccountsProcedures, MissingTablesOfLaterSubsystemsDoNotBlockDeletion)
{
    if (db().tableExists(QStringLiteral("CheckBook")) && db().tableExists(QStringLiteral("MainTafsili")))
        GTEST_SKIP() << "the cheque-book and floating-detail tables exist in this build";
    const qint64 id = chart->ledger(1, 101, QStringLiteral("صندوق"));
    EXPECT_EQ(chart->work(kDelete, id), kDone);
}

TEST_P(AccountsProcedures, RemovalFromOnePeriodKeepsTheAccountInTheOthers)
{
    const qint64 all = chart->ledger(1, 101, QStringLiteral("همه دوره ها"));
    // The last argument ties this account to period 1 alone, whereas the one from ledger() is also
    // listed in period 2.
    const qint64 only = chart->acc(0, 0, 102, QStringLiteral("یک دوره"), 0, 1, kCreate, 1).Expr1();
    EXPECT_EQ(chart->work(kRemoveFromPeriod, all, 0, 1), kDone);
    EXPECT_FALSE(ids(list(0, 2, 1)).contains(all));
    EXPECT_TRUE(ids(list(0, 2, 2)).contains(all));
    EXPECT_FALSE(ids(list(0, 2, 2)).contains(only));
    // Period 1 was its last period, so removing it there deletes the account itself.
    EXPECT_EQ(chart->work(kRemoveFromPeriod, only, 0, 1), kDone);
    EXPECT_FALSE(chart->exists(only));
}

TEST_P(AccountsProcedures, MovesTakeTheBranchAlongWithoutRenumbering)
{
    const qint64 a = chart->ledger(1, 101, QStringLiteral("الف"));
    const qint64 a1 = chart->sub(a, 10101, QStringLiteral("الف ۱"));
    const qint64 a11 = chart->sub(a1, 10101001, QStringLiteral("الف ۱ ۱"));
    const qint64 b = chart->ledger(2, 201, QStringLiteral("ب"));
    const qint64 b1 = chart->sub(b, 20101, QStringLiteral("ب ۱"));

    // a1 goes from level 2 to level 3 under b1, and its child a11 from 3 to 4; the group follows
    // from 1 to 2 and the codes stay.
    EXPECT_EQ(chart->work(kEditOrMove, a1, b1), kDone);
    EXPECT_EQ(chart->value(a1, "ID_Up"), b1);
    EXPECT_EQ(chart->value(a1, "Lv_Acc"), 3);
    EXPECT_EQ(chart->value(a11, "Lv_Acc"), 4);
    EXPECT_EQ(chart->value(a11, "KeyNumGroup"), 2);
    EXPECT_EQ(chart->value(a1, "CodeAcc"), 10101);
    EXPECT_EQ(chart->value(a11, "CodeAcc"), 10101001);
    // Both parents are re-marked: a has lost its one child and b1 has gained its first.
    EXPECT_EQ(chart->value(a, "SubAcc"), kLeaf);
    EXPECT_EQ(chart->value(b1, "SubAcc"), kHasChildren);

    // Under a group row the account becomes a general ledger account of that group.
    EXPECT_EQ(chart->work(kEditOrMove, a1, kGroupRowBase + 3), kDone);
    EXPECT_EQ(chart->value(a1, "Lv_Acc"), 1);
    EXPECT_EQ(chart->value(a1, "ID_Up"), 0);
    EXPECT_EQ(chart->value(a11, "Lv_Acc"), 2);
    EXPECT_EQ(list(0, 1).Locate(QStringLiteral("id"), a1), true);
}

TEST_P(AccountsProcedures, MovesRefuseCyclesAndDepthBelowLevelFive)
{
    const qint64 a = chart->ledger(1, 101, QStringLiteral("الف"));
    const qint64 a1 = chart->sub(a, 10101, QStringLiteral("الف ۱"));
    const qint64 a11 = chart->sub(a1, 10101001, QStringLiteral("الف ۱ ۱"));
    qint64 deep = chart->ledger(2, 201, QStringLiteral("ب"));
    for (qint64 code : {20101, 20101001})
        deep = chart->sub(deep, code, QStringLiteral("ب %1").arg(code));
    ASSERT_EQ(chart->value(deep, "Lv_Acc"), 3);

    struct Case
    {
        const char *why;
        qint64 moved;
        qint64 target;
    };
    // A move must not hang an account under itself or its own branch, which would cut that branch
    // off from the root. Depth counts the whole moved branch: a brings three levels and 3 + 3 = 6
    // is too deep, while a1 brings two and 3 + 2 = 5 still fits.
    const QList<Case> refused{{"itself", a1, a1},
                              {"its child", a, a1},
                              {"its grandchild", a, a11},
                              {"branch of three under level 3 passes level 5", a, deep},
                              {"missing target", a1, 777777},
                              {"missing group", a1, kGroupRowBase + 77}};
    for (const Case &c : refused) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(chart->work(kEditOrMove, c.moved, c.target), 0);
    }
    EXPECT_EQ(chart->value(a1, "ID_Up"), a);
    EXPECT_EQ(chart->value(a, "Lv_Acc"), 1);
    // A branch of two fits under level 3.
    EXPECT_EQ(chart->work(kEditOrMove, a1, deep), kDone);
    EXPECT_EQ(chart->value(a11, "Lv_Acc"), 5);
}

TEST_P(AccountsProcedures, ActivityAndIndexChangeTouchOnlyTheirColumns)
{
    const qint64 id = chart->ledger(1, 101, QStringLiteral("صندوق"));
    EXPECT_EQ(chart->work(kActivity, id, 0, 1, kInactive), kDone);
    EXPECT_EQ(chart->value(id, "VisableRow"), kInactive);
    EXPECT_FALSE(ids(list(0, 2, 1, kActive)).contains(id));
    EXPECT_TRUE(ids(list(0, 2, 1, 0)).contains(id));
    EXPECT_EQ(chart->work(kChangeIndex, id, 0, 1, 0, 55), kDone);
    EXPECT_EQ(chart->value(id, "shakhes"), 55);
    // shakhes is stored beside the code, so changing it must leave CodeAcc alone.
    EXPECT_EQ(chart->value(id, "CodeAcc"), 101);
}

TEST_P(AccountsProcedures, RemainingBalanceCountsLiveVouchersInRangeAndBranches)
{
    const qint64 gl = chart->ledger(1, 101, QStringLiteral("صندوق"));
    const qint64 x = chart->sub(gl, 10101, QStringLiteral("ایکس"));
    const qint64 y = chart->sub(gl, 10102, QStringLiteral("ایگرگ"));
    // Period 1 leaves x with 1000 debit and 300 credit and y with 2000 credit. The 5000 and the 70
    // must be absent from the sums below.
    chart->voucherRow(x, 1000, 0);
    chart->voucherRow(x, 0, 300, QStringLiteral("1403/02/01"));
    chart->voucherRow(x, 5000, 0, QStringLiteral("1403/02/01"), 1, 21);   // pre-invoice: no balance
    chart->voucherRow(y, 0, 2000, QStringLiteral("1403/05/01"));
    chart->voucherRow(y, 70, 0, QStringLiteral("1403/01/01"), 2);         // another period
    // Debit minus credit, so a credit balance comes out negative. With sub at 1 the accounts below
    // id are taken in; with 0 just the account's own rows count.
    const auto remain = [&](qint64 id, const QString &start, const QString &end, int sub) {
        DataSet d = call(QStringLiteral("AG_GetRemain1Acc"),
                         {{QStringLiteral("@IdAcc_In"), id}, {QStringLiteral("@StartDate"), start},
                          {QStringLiteral("@EndDate"), end}, {QStringLiteral("@Ts4_SubAcc"), sub},
                          {QStringLiteral("@ShakhesAcc_In"), 0}, {QStringLiteral("@YearsID_In"), 1}});
        return d.value(QStringLiteral("SumBed_Out")).toLongLong() - d.value(QStringLiteral("SumBes_Out")).toLongLong();
    };
    EXPECT_EQ(remain(x, QStringLiteral("1300/01/01"), QStringLiteral("1500/01/01"), 1), 700);
    // Only the 1000 falls in the first month; the 300 is dated in the second.
    EXPECT_EQ(remain(x, QStringLiteral("1403/01/01"), QStringLiteral("1403/01/31"), 1), 1000);
    // x gives 1000 - 300 = 700 and y gives -2000, which makes -1300 for the branch.
    EXPECT_EQ(remain(gl, QStringLiteral("1300/01/01"), QStringLiteral("1500/01/01"), 1), -1300);
    // The ledger account holds no rows itself, so without its branch the balance is 0.
    EXPECT_EQ(remain(gl, QStringLiteral("1300/01/01"), QStringLiteral("1500/01/01"), 0), 0);
}

TEST_P(AccountsProcedures, ParticularsAreWrittenWholeAndBulkEditedInPart)
{
    const qint64 gl = chart->ledger(1, 103, QStringLiteral("مشتریان"));
    const qint64 sub = chart->sub(gl, 10301, QStringLiteral("تهران"));
    const qint64 leaf = chart->sub(sub, 10301001, QStringLiteral("علی"));
    // This procedure takes the full record, blank fields included: an invalid QVariant stands for
    // a limit that is not set and a null QString for a blank text.
    ProcParams p{{QStringLiteral("@IdAcc_In"), leaf}, {QStringLiteral("@NatureAcc_In"), 0},
                 {QStringLiteral("@MaxBed_In"), qint64(1000000)}, {QStringLiteral("@MaxBes_In"), QVariant()},
                 {QStringLiteral("@MaxBedWithDoc_In"), QVariant()}, {QStringLiteral("@MaxBesWithdoc_In"), QVariant()},
                 {QStringLiteral("@MaxChekD_In"), QVariant()}, {QStringLiteral("@MaxChekP_In"), QVariant()},
                 {QStringLiteral("@AccStatusType_In"), 1}, {QStringLiteral("@MelliCode_In"), QStringLiteral("0012345678")},
                 {QStringLiteral("@EconomyID_In"), QString()}, {QStringLiteral("@PostCode_In"), QString()},
                 {QStringLiteral("@CountryID_In"), 98}, {QStringLiteral("@CityID_In"), 0},
                 {QStringLiteral("@CardBank01_In"), QStringLiteral("6037")}, {QStringLiteral("@CardBank02_In"), QString()},
                 {QStringLiteral("@CardBank03_In"), QString()}, {QStringLiteral("@CardBank04_In"), QString()},
                 {QStringLiteral("@DescAcc_In"), QStringLiteral("مشتری")}, {QStringLiteral("@ID4Seller_In"), gl},
                 {QStringLiteral("@ID4Distribution_In"), 0}, {QStringLiteral("@ID4DriverCar_In"), 0},
                 {QStringLiteral("@CreateDate_In"), QStringLiteral("1403/01/01")},
                 {QStringLiteral("@EditDate_In"), QStringLiteral("1403/01/02")}, {QStringLiteral("@WorkID"), kDetailWork}};
    call(QStringLiteral("AA_CreateEdit_DetailAcc"), p);
    call(QStringLiteral("AA_CreateEdit_DetailAcc"), p);   // replaces, never doubles

    // sub lies between gl and leaf and is left out of the answer; a count of 1 also shows that the
    // repeated call made no second record.
    DataSet rows = call(QStringLiteral("AC_ConfigDetailAcc"),
                        {{QStringLiteral("@Id_GroupAcc"), 0}, {QStringLiteral("@Id_AccUp"), gl},
                         {QStringLiteral("@SubAcc_In"), 1}, {QStringLiteral("@VisableRow_In"), 1},
                         {QStringLiteral("@IDYears_In"), 1}});
    ASSERT_EQ(rows.RecordCount(), 1);
    EXPECT_EQ(rows.value(QStringLiteral("Id_Acc")).toLongLong(), leaf);
    EXPECT_EQ(rows.value(QStringLiteral("AccStatusType_Str")).toString(), QStringLiteral("حقیقی"));

    // The bulk edit carries no limits and no seller, so those must come through it unchanged:
    // MaxBed stays 1000000 while the status goes from 1 to 2 and the first card from 6037 to 6219.
    call(QStringLiteral("AU_ConfigDetailAcc"),
         {{QStringLiteral("@IdAcc_In"), leaf}, {QStringLiteral("@AccStatusType_In"), 2},
          {QStringLiteral("@MelliCode_In"), QStringLiteral("14001")}, {QStringLiteral("@EconomyID_In"), QString()},
          {QStringLiteral("@PostCode_In"), QString()}, {QStringLiteral("@CardBank01_In"), QStringLiteral("6219")},
          {QStringLiteral("@CardBank02_In"), QString()}, {QStringLiteral("@CardBank03_In"), QString()},
          {QStringLiteral("@CardBank04_In"), QString()}});
    DataSet one = list(0, 2);
    ASSERT_TRUE(one.Locate(QStringLiteral("id"), leaf));
    EXPECT_EQ(one.value(QStringLiteral("MaxBed")).toLongLong(), 1000000);
    EXPECT_EQ(one.value(QStringLiteral("AccStatusType")).toInt(), 2);
    EXPECT_EQ(one.value(QStringLiteral("CardBank01")).toString(), QStringLiteral("6219"));
    EXPECT_EQ(one.value(QStringLiteral("Seller_Name")).toString(), QStringLiteral("مشتریان"));
    // The search text has to follow the bulk edit, which replaced the number 0012345678 with
    // 14001.
    EXPECT_TRUE(one.value(QStringLiteral("SearchName")).toString().contains(QStringLiteral("14001")));
}

TEST_P(AccountsProcedures, CustomListsHoldTheRoleAccountsAndTheGivenIdsWithTheirBranches)
{
    const qint64 banks = chart->ledger(1, 102, QStringLiteral("بانک ها"));
    const qint64 melli = chart->sub(banks, 10201, QStringLiteral("ملی"));
    const qint64 cash = chart->ledger(1, 101, QStringLiteral("صندوق"));
    chart->ledger(1, 104, QStringLiteral("دیگر"));
    // User 5 and unit 1153 match the @IdUser_In and @IDUnit_AccAuto_In of the call, which is what
    // brings banks in.
    chart->autoAccount(banks, 5, 1153);
    DataSet rows = call(QStringLiteral("AV_MainAcc_4Custom"),
                        {{QStringLiteral("@IDUnit_AccAuto_In"), 1153}, {QStringLiteral("@IdUser_In"), 5},
                         {QStringLiteral("@IDAcc_In"), QStringLiteral("%1,' OR x").arg(cash)},
                         {QStringLiteral("@IDInput_In"), 6}, {QStringLiteral("@ID4_Inp"), 995522},
                         {QStringLiteral("@IDYears_In"), 1}});
    QList<qint64> got;
    for (rows.First(); !rows.Eof(); rows.Next())
        got << rows.value(QStringLiteral("IdAcc")).toLongLong();
    // cash comes from the id list, where the text after the comma is no id and adds nothing; banks
    // comes from the role and melli as its sub-account. The order is not that of creation: cash
    // was made after both and leads.
    EXPECT_EQ(got, (QList<qint64>{cash, banks, melli}));
}

VARDA_ON_BOTH_ENGINES(AccountsProcedures);

} // namespace
