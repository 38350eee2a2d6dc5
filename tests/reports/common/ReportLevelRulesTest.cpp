#include "reports/common/ReportLevelRules.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rules = ReportLevelRules;
using Scope = Rules::Scope;

// Which accounts a level choice sends: all of the level, exactly the chosen
// ones, or the sub-accounts of chosen accounts that lie above the listed
// level; in the balance status the chosen ones with no level.
TEST(ReportLevelRulesTest, AChoiceSendsTheLevelAndOneOfTheLists)
{
    struct Case
    {
        Scope scope;
        bool status;
        int levelPos, chosenPos;
        Rules::Query expected;
    };
    const QString ids = u"12, 15, "_s;
    const Case cases[] = {
        {Scope::All, false, 3, 1, {4, {}, {}}},
        {Scope::Chosen, false, 3, 1, {4, {}, ids}},   // chosen at level 2, listed at 4
        {Scope::Chosen, false, 3, 3, {4, ids, {}}},   // chosen at level 4
        {Scope::Chosen, false, 3, 4, {4, ids, {}}},   // chosen at level 5
        {Scope::Chosen, true, 0, 0, {0, ids, {}}},
        {Scope::Chosen, true, 3, 0, {0, ids, {}}},
        {Scope::All, true, 3, 0, {0, {}, {}}},
    };
    for (const Case &c : cases) {
        Rules::Choice choice{c.scope, c.status, c.levelPos + 1, c.levelPos, c.chosenPos, ids};
        EXPECT_EQ(Rules::queryOf(choice), c.expected) << c.levelPos << " " << c.chosenPos << " " << c.status;
    }
}

// Into an account of level 2: the next level listed, the account's own
// level chosen. Up to no grandparent: all accounts at the first level.
TEST(ReportLevelRulesTest, DescendingAndClimbingPlaceBothLevels)
{
    EXPECT_EQ(Rules::descendInto(7, 2, u"بدهکاران"_s), (Rules::Target{2, 1, 7, u"بدهکاران"_s}));
    EXPECT_EQ(Rules::climbTo(9, 1, u"دارایی"_s), (Rules::Target{1, 0, 9, u"دارایی"_s}));
    EXPECT_TRUE(Rules::climbTo(0, 3, u"x"_s).all());
    EXPECT_EQ(Rules::climbTo(0, 3, u"x"_s), Rules::Target{});
}

TEST(ReportLevelRulesTest, TheSelectionMenuActsOnlyFromAboveItsLevel)
{
    EXPECT_TRUE(Rules::deeperLevelApplies(1, 2));
    EXPECT_TRUE(Rules::deeperLevelApplies(2, 5));
    EXPECT_FALSE(Rules::deeperLevelApplies(2, 2));
    EXPECT_FALSE(Rules::deeperLevelApplies(3, 2));
    EXPECT_FALSE(Rules::deeperLevelApplies(0, 3));
}

} // namespace
