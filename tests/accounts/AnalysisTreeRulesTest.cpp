/*
 * Checks the rules behind the cost-object and detail-account trees without opening a form: which
 * code and index a new row is offered, which names and codes may repeat, and what moving or
 * activating ticked rows does. An editor flow is opened for a row, given its box values and saved;
 * the outcome, the prompts and the table then show what happened. Tree commands take ticked rows
 * as pairs of id and activity state. The group number 0 stands for the detail tree, the other two
 * for the cost objects.
 */
#include "accounts/AnalysisTreeFixture.h"

#include "accounts/AnalysisCodeProposal.h"
#include "accounts/AnalysisTreeCommands.h"
#include "accounts/DetailAccountEditorFlow.h"
#include "accounts/WorkCentralEditorFlow.h"
#include "support/QtPrinters.h"

using namespace AnalysisTreeCodes;

namespace {

using AnalysisTreeRules = AnalysisTreeFixture;

// With children present the proposal is the highest child code plus 1. Without any, a suffix is
// joined to the parent's code, and its length depends on the parent's level.
TEST_P(AnalysisTreeRules, CostObjectEditorProposesByLevelAndGroup)
{
    const qint64 top = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 7);
    const qint64 line = tree->newCentre(kCostCentres, QStringLiteral("خط"), 7001, top);
    const qint64 station = tree->newCentre(kCostCentres, QStringLiteral("ایستگاه"), 7001001, line);
    const qint64 cell = tree->newCentre(kCostCentres, QStringLiteral("سلول"), 1001, station);
    const qint64 project = tree->newCentre(kProjects, QStringLiteral("پل"), 101);
    // Gives the rows index numbers unrelated to their codes, so a proposal that mixed up the two
    // would be noticed.
    db().exec(QStringLiteral("UPDATE MainWorkCentral SET shakhes = ID * 10"));
    const qint64 nextIndex = db().scalar(QStringLiteral("SELECT MAX(shakhes) + 1 FROM MainWorkCentral")).toLongLong();
    // Each case names a parent and the code expected below it. The project 101 has no children and
    // gets 101 followed by 001. The cell 1001 is at level 4 and gets 1001 followed by 1, which is
    // 10011.
    struct Case
    {
        qint64 parent;
        int group;
        const char *code;
    } cases[] = {
        {top, kCostCentres, "7002"},          // siblings exist: the highest plus 1
        {project, kProjects, "101001"},       // level 1, no children: "001"
        {line, kCostCentres, "7001002"},
        {station, kCostCentres, "1002"},      // a short sibling code counts on as it is
        {cell, kCostCentres, "10011"},        // level 4, no children: "1"
    };
    for (const Case &c : cases) {
        // A new flow for each case, so no values are carried over from the parent before it.
        WorkCentralEditorFlow flow(services(), *records, prompts);
        const WorkCentralEditorFlow::Boxes boxes = flow.open(true, quint32(c.parent), c.group);
        EXPECT_EQ(boxes.code, QString::fromLatin1(c.code)) << c.parent;
        // Index numbers count over both groups.
        EXPECT_EQ(boxes.index, QString::number(nextIndex)) << c.parent;
    }
    // At the top nothing is proposed.
    WorkCentralEditorFlow flow(services(), *records, prompts);
    const WorkCentralEditorFlow::Boxes atTop = flow.open(true, 0, kCostCentres);
    EXPECT_TRUE(atTop.code.isEmpty());
    EXPECT_TRUE(atTop.index.isEmpty());
}

// Joining even a single 1 to 214748365 gives 2147483651, above the signed 32-bit limit of
// 2147483647. The editor then shows 1 as the code, without any message.
TEST_P(AnalysisTreeRules, ProposalBeyondThirtyTwoBitsShowsOne)
{
    const qint64 a = tree->newCentre(kProjects, QStringLiteral("الف"), 101);
    const qint64 b = tree->newCentre(kProjects, QStringLiteral("ب"), 101001, a);
    const qint64 c = tree->newCentre(kProjects, QStringLiteral("ج"), 214748365, b);
    WorkCentralEditorFlow flow(services(), *records, prompts);
    EXPECT_EQ(flow.open(true, quint32(c), kProjects).code, QStringLiteral("1"));
    EXPECT_TRUE(prompts.told.isEmpty());
}

// Codes must be unique in the whole tree, not just below one parent. The first child of 101 would
// be 101001, which a top-level account already has, so the proposal stays empty and the user is
// told which code is taken.
TEST_P(AnalysisTreeRules, TakenCodeIsNeverProposed)
{
    const qint64 parent = tree->newDetail(QStringLiteral("اشخاص"), 101);
    tree->newDetail(QStringLiteral("کد دستی"), 101001);   // typed at the top
    const AnalysisCodeProposal::Result result =
        AnalysisCodeProposal(services(), prompts, 0).propose({parent, 101, 1});
    EXPECT_TRUE(result.code.isEmpty());
    ASSERT_EQ(prompts.told.size(), 1);
    EXPECT_EQ(prompts.told.first(), AnalysisCodeProposal::takenText(QStringLiteral("101001")));
    // The first top-level account of another company's empty tree gets 101.
    EXPECT_EQ(AnalysisCodeProposal(services(), prompts, kProjects).propose({0, 0, 0}).code, QStringLiteral("101"));
}

// The two editors report a repeated code with different texts, and both end as Stopped without an
// id to hand on.
TEST_P(AnalysisTreeRules, RepeatedCodeFailsWithTheEditorsMessage)
{
    tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    WorkCentralEditorFlow flow(services(), *records, prompts);
    flow.open(true, 0, kCostCentres);
    // The boxes are a named variable because save() writes back to them: the index left empty here
    // returns as 0, even though the save is stopped.
    WorkCentralEditorFlow::Boxes boxes{QString(), QStringLiteral("101"), QString(), QStringLiteral("اداری"),
                                       WorkCentralEditorFlow::emptyDate()};
    EXPECT_EQ(flow.save(boxes), WorkCentralEditorFlow::Outcome::Stopped);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("خطا در ساخت ردیف مورد نظر"));
    EXPECT_EQ(boxes.index, QStringLiteral("0"));
    EXPECT_EQ(flow.exportedId(), 0u);

    // The same code 101 as the cost centre above. The two trees don't share codes, so this row can
    // be created, and only the detail editor's own attempt below collides with it.
    tree->newDetail(QStringLiteral("اشخاص"), 101);
    DetailAccountEditorFlow detail(services(), *records, prompts);
    DetailAccountEditorFlow::Values values;
    values.write.Name4_In = QStringLiteral("شرکت ها");
    values.ledgers = {7};
    QString code = QStringLiteral("101");
    QString index;
    EXPECT_EQ(detail.save(values, code, index), DetailAccountEditorFlow::Outcome::Stopped);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("خطا در عملیات"));
    // The flow can be used again after a stopped save. Correcting the code is enough, with the
    // other values unchanged.
    code = QStringLiteral("102");
    EXPECT_EQ(detail.save(values, code, index), DetailAccountEditorFlow::Outcome::Saved);
    EXPECT_GT(detail.savedId(), 0u);
    // The ledger ids are stored as text with a comma on both sides of each, so the single ledger 7
    // becomes ",7,".
    EXPECT_EQ(tree->detailValue(detail.savedId(), "IdGroup").toString(), QStringLiteral(",7,"));
}

// A name repeated under the same parent stops the save. Under another parent it is saved, with a
// notice that names the parent of the row already using it.
TEST_P(AnalysisTreeRules, NameRulesOfTheEditors)
{
    const qint64 parent = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    tree->newCentre(kCostCentres, QStringLiteral("خط"), 101001, parent);
    const qint64 other = tree->newCentre(kCostCentres, QStringLiteral("اداری"), 102);
    WorkCentralEditorFlow flow(services(), *records, prompts);
    flow.open(true, quint32(parent), kCostCentres);
    WorkCentralEditorFlow::Boxes sibling{QString(), QStringLiteral("101002"), QString(), QStringLiteral("خط"), QString()};
    EXPECT_EQ(flow.save(sibling), WorkCentralEditorFlow::Outcome::Stopped);
    EXPECT_EQ(prompts.told.last(), QStringLiteral("نام   تکراری است"));

    flow.open(true, quint32(other), kCostCentres);
    WorkCentralEditorFlow::Boxes elsewhere{QString(), QStringLiteral("102001"), QString(), QStringLiteral("خط"), QString()};
    EXPECT_EQ(flow.save(elsewhere), WorkCentralEditorFlow::Outcome::Saved);
    EXPECT_TRUE(prompts.told.last().startsWith(QStringLiteral("نام وارده  تکراری است\rاین نام قبلا برای مشخصات زیر")));
    EXPECT_TRUE(prompts.told.last().endsWith(QStringLiteral("دارای سرگروه به نام   :  تولید")));

    // Editing only the code of a repeated name runs no name check.
    const int toldBefore = int(prompts.told.size());
    // Opens the row just saved, whose name is still shared with another one. Since the name is
    // unchanged, neither the refusal nor the notice may appear again.
    flow.open(false, flow.savedId(), kCostCentres);
    WorkCentralEditorFlow::Boxes recoded{QString(), QStringLiteral("102009"), QStringLiteral("5"), QStringLiteral("خط"),
                                         QString()};
    EXPECT_EQ(flow.save(recoded), WorkCentralEditorFlow::Outcome::Saved);
    EXPECT_EQ(int(prompts.told.size()), toldBefore);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT CodeAcc FROM MainWorkCentral WHERE ID = :id"),
                          {{QStringLiteral("id"), flow.savedId()}})
                  .toLongLong(),
              102009);
}

// The commands and the settings writer check the edit right themselves, so a caller that skips
// allowed() still changes nothing. They answer with 0 or false, and the rows are read back to
// prove it.
TEST_P(AnalysisTreeRules, WithoutTheEditRightNothingMovesOrChangesActivity)
{
    const qint64 a = tree->newDetail(QStringLiteral("الف"), 101);
    const qint64 b = tree->newDetail(QStringLiteral("ب"), 102);
    const qint64 cost = tree->newCentre(kCostCentres, QStringLiteral("تولید"), 101);
    grant("11101");
    AnalysisTreeCommands details(services(), 0);
    EXPECT_FALSE(details.allowed());
    EXPECT_EQ(details.moveUnder(a, {{b, 1}}), 0);
    EXPECT_EQ(details.setActivity({{a, 1}}, 2), 0);
    // The cost-object tree is tried as well, because its rows are in another table than the detail
    // accounts.
    EXPECT_EQ(AnalysisTreeCommands(services(), kCostCentres).setActivity({{cost, 1}}, 2), 0);
    EXPECT_FALSE(services().writeGroupSettings(kCostCentres, 12, 12, 12));
    EXPECT_EQ(detailParent(b), 0);
    EXPECT_EQ(tree->detailValue(a, "VisableRow").toInt(), 1);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ts4OnlyDoc2SubZeroAcc FROM ConfigSetting4_Acc WHERE IDUser = 1 AND "
                                         "IdGroup = 7"))
                  .toInt(),
              11);

    grant("11111");
    // The same call as before with only the right restored, which shows that the refusal came from
    // the right and not from the arguments.
    EXPECT_TRUE(services().writeGroupSettings(kCostCentres, 12, 12, 12));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Ts4OnlyDoc2SubZeroAcc FROM ConfigSetting4_Acc WHERE IDUser = 1 AND "
                                         "IdGroup = 7"))
                  .toInt(),
              12);
}

// Moving takes a row's whole branch along and corrects the levels below it. An account can't be
// put under itself or under one of its own descendants, as this would close the branch into a
// loop.
TEST_P(AnalysisTreeRules, MoveCommandsSkipTheTargetAndKeepBranches)
{
    const qint64 a = tree->newDetail(QStringLiteral("الف"), 101);
    const qint64 b = tree->newDetail(QStringLiteral("ب"), 101001, a);
    const qint64 c = tree->newDetail(QStringLiteral("ج"), 101001001, b);
    const qint64 d = tree->newDetail(QStringLiteral("د"), 102);
    AnalysisTreeCommands commands(services(), 0);
    // d and the target itself are ticked; under its own descendant a is refused.
    EXPECT_EQ(commands.moveUnder(c, {{a, 1}, {c, 1}, {d, 1}}), 1);
    EXPECT_EQ(detailParent(a), 0);
    EXPECT_EQ(detailParent(d), c);
    // The target is at level 3, as a, b and c are each below the one before, so d arrives at level
    // 4.
    EXPECT_EQ(tree->detailValue(d, "Lv_Acc").toInt(), 4);
    EXPECT_EQ(commands.moveToTop({{b, 1}}), 1);
    EXPECT_EQ(detailParent(b), 0);
    EXPECT_EQ(detailParent(c), b);
    // Moving b to the top makes it level 1, c level 2 and d level 3, though only b was ticked.
    EXPECT_EQ(tree->detailValue(d, "Lv_Acc").toInt(), 3);
}

// State 1 is active and 2 inactive. The result is the id of the row that was changed, or 0 when
// all ticked rows already have the wanted state.
TEST_P(AnalysisTreeRules, ActivationChangesOnlyRowsNotInTheWantedState)
{
    const qint64 active = tree->newCentre(kProjects, QStringLiteral("فعال"), 101);
    // Made through the longer call because it takes the activity as its last argument, here 2.
    const qint64 inactive = tree->centre(kCreate, 0, kProjects, QStringLiteral("غیرفعال"), 102, 0, 2);
    AnalysisTreeCommands commands(services(), kProjects);
    EXPECT_EQ(commands.setActivity({{active, 1}, {inactive, 2}}, 1), inactive);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM MainWorkCentral WHERE VisableRow = 1")).toInt(), 2);
    // The last ticked row already active is still where the cursor goes.
    EXPECT_EQ(commands.setActivity({{inactive, 1}, {active, 1}}, 1), 0);
}

// These helpers are static and need no database, so this is a plain test that runs outside the
// engine parameters.
TEST(DetailAccountEditorRules, LedgerListsAndCaptions)
{
    EXPECT_EQ(DetailAccountEditorFlow::ledgerList({}), QStringLiteral(","));
    EXPECT_EQ(DetailAccountEditorFlow::ledgerList({12, 57}), QStringLiteral(",12,57,"));
    EXPECT_EQ(DetailAccountEditorFlow::parseLedgerList(QStringLiteral(",7,9,")), (QList<qint64>{7, 9}));
    EXPECT_TRUE(DetailAccountEditorFlow::parseLedgerList(QStringLiteral(",")).isEmpty());
    // Reading stops at the first entry that isn't a number. The 9 after it is dropped too, not
    // just the x.
    EXPECT_EQ(DetailAccountEditorFlow::parseLedgerList(QStringLiteral(",7,x,9,")), (QList<qint64>{7}));
    EXPECT_EQ(DetailAccountEditorFlow::captionOf(1), QStringLiteral("تفصیلی"));
    // The number in the caption is one less than the level passed in: 3 gives level 2, and level 1
    // has a caption without a number.
    EXPECT_EQ(DetailAccountEditorFlow::captionOf(3), QStringLiteral("حساب جزء تفصیلی سطح 2"));
    // A seven-digit first number and a five-digit third one are not enough, while a ten-digit
    // number in the second place alone is.
    EXPECT_FALSE(DetailAccountEditorFlow::phoneBookWanted(QStringLiteral("1234567"), QString(), QStringLiteral("12345")));
    EXPECT_TRUE(DetailAccountEditorFlow::phoneBookWanted(QString(), QStringLiteral("9121234567"), QString()));
}

// Both test sources use the same fixture under their own alias, which keeps the two suites apart
// by name.
VARDA_ON_BOTH_ENGINES(AnalysisTreeRules);

} // namespace
