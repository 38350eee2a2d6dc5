/*
 * Pins down the pure rules behind the document settings, with no form or database involved. They
 * turn check boxes and edit texts into the numbers that are stored, turn stored numbers back into
 * box states, and choose captions and hidden switches for a document kind. Table-driven cases
 * carry the expected values, so a new rule is mostly a new row.
 */
#include "frame/settings/WorkDocSettingRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(WorkDocSettingRules, SwitchesStoreElevenOrTenAndShowTransZero)
{
    EXPECT_EQ(WorkDocSettingRules::storedSwitch(u"AutoNewDoc"_s, true), 11);
    EXPECT_EQ(WorkDocSettingRules::storedSwitch(u"AutoNewDoc"_s, false), 10);
    EXPECT_EQ(WorkDocSettingRules::storedSwitch(u"ShowTrans"_s, true), 11);
    // ShowTrans is the exception among the two switches tried: its off value is 0, where
    // AutoNewDoc stores 10.
    EXPECT_EQ(WorkDocSettingRules::storedSwitch(u"ShowTrans"_s, false), 0);
    // Only 11 reads as on: 1 and 10 are off.
    EXPECT_TRUE(WorkDocSettingRules::ticked(11));
    EXPECT_FALSE(WorkDocSettingRules::ticked(1));
    EXPECT_FALSE(WorkDocSettingRules::ticked(10));
}

TEST(WorkDocSettingRules, RangeIsTakenFromItsEditsOrMinusOneAndZero)
{
    // The two ends fall back separately: "ab" with "7" gives -1 and 7. A start of 99999 does not
    // fit qint16, whose largest value is 32767, so it becomes -1 like any unreadable start.
    struct Case { bool on; QString start, end; qint16 wantStart, wantEnd; };
    const Case cases[] = {
        {true, u"5"_s, u"0"_s, 5, 0},
        {true, u"30"_s, u"2"_s, 30, 2},
        {false, u"30"_s, u"2"_s, -1, 0},
        {true, u""_s, u"x"_s, -1, 0},
        {true, u"ab"_s, u"7"_s, -1, 7},
        {true, u"99999"_s, u"0"_s, -1, 0},
    };
    for (const Case &c : cases) {
        const auto range = WorkDocSettingRules::rangeToSave(c.on, c.start, c.end);
        EXPECT_EQ(range.start, c.wantStart) << c.start.toStdString();
        EXPECT_EQ(range.end, c.wantEnd) << c.end.toStdString();
    }
    // The pair -1 and 0 is what a switched-off range saves, so it reads back as off. A change in
    // either end, such as 0/0 or -1/3, reads as on.
    EXPECT_FALSE(WorkDocSettingRules::rangeBoxOn(u"-1"_s, u"0"_s));
    EXPECT_TRUE(WorkDocSettingRules::rangeBoxOn(u"0"_s, u"0"_s));
    EXPECT_TRUE(WorkDocSettingRules::rangeBoxOn(u"-1"_s, u"3"_s));
}

TEST(WorkDocSettingRules, EachKindOffersItsSwitchesAndTemplateRows)
{
    struct Case { int kind; QString radio; QString hidden; QString a4, a5, a6; };
    const Case cases[] = {
        {1, u"سند حسابداری"_s, u"ShowTrans"_s, u"چاپ سند ساده"_s, u""_s, u"چاپ سند مرکب"_s},
        {2, u"پرداخت چک"_s, u"ShowCopyDoc"_s, u"چاپ پرداخت چک"_s, u"چاپ پرداخت چک صیاد"_s,
         u"چاپ عملیات پرداخت چک"_s},
        {3, u"دریافت چک"_s, u"ShowNoBalance"_s, u"چاپ دریافت چک"_s, u""_s, u"چاپ عملیات دریافت چک"_s},
        {1151, u"حواله دریافتی بانک"_s, u"ShowNumberType"_s, u"چاپ حواله دریافتی بانک"_s, u""_s, u""_s},
    };
    for (const Case &c : cases) {
        const auto layout = WorkDocSettingRules::layoutOf(c.kind, c.radio);
        EXPECT_TRUE(layout.hiddenSwitches.contains(c.hidden)) << c.kind;
        EXPECT_EQ(layout.captionA4, c.a4);
        EXPECT_EQ(layout.captionA5, c.a5);
        EXPECT_EQ(layout.captionA6, c.a6);
        EXPECT_FALSE(layout.rangeCaption.isEmpty());
    }
    EXPECT_FALSE(WorkDocSettingRules::layoutOf(1, {}).hiddenSwitches.contains(u"ShowNoBalance"_s));
    EXPECT_FALSE(WorkDocSettingRules::layoutOf(1102, {}).hiddenSwitches.contains(u"ShowTrans"_s));
    EXPECT_EQ(WorkDocSettingRules::layoutOf(1152, {}).rangeCaption, u"پیش فرض تاریخ در گزارش پرداخت بانک"_s);
}

} // namespace
