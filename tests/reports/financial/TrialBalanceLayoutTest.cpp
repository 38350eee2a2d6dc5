/*
 * Pins the rules that lay out a trial balance through static functions, with no form or database:
 * which Bed and Bes column pairs a layout shows, which print type number it gets and how its title
 * reads. Larger layouts add pairs in front, so the closing pair stays last in each list.
 */
#include "reports/financial/TrialBalanceLayout.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using Layout = TrialBalanceLayout;

TEST(TrialBalanceLayoutTest, EachLayoutShowsItsPairsAndAlwaysTheClosingOne)
{
    const QStringList closing{u"RemainAllBed"_s, u"RemainAllBes"_s};
    const QStringList period{u"PeriodBed"_s, u"PeriodBes"_s};
    const QStringList before{u"BefPeriodBed"_s, u"BefPeriodBes"_s};
    const QStringList opening{u"OpenedDocBed"_s, u"OpenedDocBes"_s};
    EXPECT_EQ(Layout::shownFields(Layout::Two), closing);
    EXPECT_EQ(Layout::shownFields(Layout::Four), period + closing);
    EXPECT_EQ(Layout::shownFields(Layout::Six), before + period + closing);
    EXPECT_EQ(Layout::shownFields(Layout::Eight), opening + before + period + closing);
    EXPECT_EQ(Layout::columnViewOf(Layout::Eight), 4);
}

TEST(TrialBalanceLayoutTest, ThePrintTypeFollowsTheLayoutAndTheStartOfTheEightColumns)
{
    // Of the values tried here the flag matters for Eight, where it moves the type from 4 to 5;
    // Four and Six pass true and still give 2 and 3.
    EXPECT_EQ(Layout::printTypeOf(Layout::Two, false), 1);
    EXPECT_EQ(Layout::printTypeOf(Layout::Four, true), 2);
    EXPECT_EQ(Layout::printTypeOf(Layout::Six, true), 3);
    EXPECT_EQ(Layout::printTypeOf(Layout::Eight, false), 4);
    EXPECT_EQ(Layout::printTypeOf(Layout::Eight, true), 5);
}

TEST(TrialBalanceLayoutTest, TheTitleNamesTheLevelAndTheChosenAccounts)
{
    struct Case
    {
        Layout::TitleParts parts;
        QString expected;
    };
    // The second flag picks the wording for all accounts. Without it the names are appended, but
    // the two-character text ab is dropped and the level stands alone. The first flag switches to
    // the account status wording, which keeps the names even with the second flag true.
    const Case cases[] = {
        {{false, true, u"کل"_s, u"کل"_s, {}}, u"سطح کل -همه حساب ها"_s},
        {{false, false, u"معین"_s, u"کل"_s, u"بدهکاران, "_s}, u"سطح معین از حساب(ها) کل: بدهکاران, "_s},
        {{false, false, u"معین"_s, u"کل"_s, u"ab"_s}, u"سطح معین"_s},
        {{true, true, u"کل"_s, u"کل"_s, u"علی, "_s}, u"وضعیت حساب (ها): علی, "_s},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Layout::titleOf(c.parts), c.expected);
}

} // namespace
