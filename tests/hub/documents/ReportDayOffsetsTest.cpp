/*
 * Checks which pair of start and end days a document kind fills, using a lambda in place of the
 * settings reader. The lambda records what it was asked and supplies the days, and the record is
 * then compared with the expected one.
 */
#include "hub/documents/ReportDayOffsets.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using Settings = ReportDayOffsets::Settings;

// The offsets of one group, as the record holds them after a call.
struct Group
{
    // Pointers to members let a case name the two fields it expects, so one loop serves all
    // groups.
    qint16 TSetting4DayDate4Report::*start;
    qint16 TSetting4DayDate4Report::*end;
};

TEST(ReportDayOffsets, EachKindFillsOnlyItsGroupFromItsSettings)
{
    using R = TSetting4DayDate4Report;
    struct Case
    {
        int kind;
        Settings settings;
        Group group;
    };
    const Case cases[] = {
        {1, Settings::WorkDoc, {&R::StartDay4Report_Doc, &R::EndDay4Report_Doc}},
        {2, Settings::WorkDoc, {&R::StartDay4Report_OutCheck, &R::EndDay4Report_OutCheck}},
        {3, Settings::WorkDoc, {&R::StartDay4Report_InpCheck, &R::EndDay4Report_InpCheck}},
        {6, Settings::WorkStuff, {&R::StartDay4Report_WorkStuff, &R::EndDay4Report_WorkStuff}},
        {73, Settings::WorkStuff, {&R::StartDay4Report_WorkStuff, &R::EndDay4Report_WorkStuff}},
        {63, Settings::WorkStuff, {&R::StartDay4Report_WorkStore, &R::EndDay4Report_WorkStore}},
        {601725, Settings::WorkStuff, {&R::StartDay4Report_WorkStore, &R::EndDay4Report_WorkStore}},
        {607706, Settings::WorkStuff, {&R::StartDay4Report_WorkStore, &R::EndDay4Report_WorkStore}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        // Starts at a value no case expects, so a reader that was not called fails the check.
        Settings asked = Settings::None;
        int askedKind = 0;
        ReportDayOffsets offsets([&asked, &askedKind](Settings which, int kind, qint16 &start, qint16 &end) {
            asked = which;
            askedKind = kind;
            // Two different values, one of them negative, reveal swapped fields or a lost sign.
            start = 30;
            end = -2;
            return true;
        });
        offsets.PRO_GetDayDate4Report(c.kind);
        EXPECT_EQ(asked, c.settings);
        EXPECT_EQ(askedKind, c.kind);
        TSetting4DayDate4Report expected;
        expected.*c.group.start = 30;
        expected.*c.group.end = -2;
        // Comparing the whole record also catches a write to another group's fields, which must
        // keep their defaults.
        EXPECT_EQ(std::memcmp(&offsets.Setting4_DayDate4Report, &expected, sizeof expected), 0);
    }
}

TEST(ReportDayOffsets, OtherKindsAndUnloadedSettingsLeaveTheRecord)
{
    int calls = 0;
    ReportDayOffsets offsets([&calls](Settings, int, qint16 &start, qint16 &) {
        ++calls;
        // The reader writes 9 but reports failure, so that value must be dropped and the earlier 5
        // kept.
        start = 9;
        return false;
    });
    offsets.Setting4_DayDate4Report.StartDay4Report_Doc = 5;
    // These kinds belong to no group, so the reader is not even asked.
    for (int kind : {0, 15, 64, 1101})
        offsets.PRO_GetDayDate4Report(kind);
    EXPECT_EQ(calls, 0);
    offsets.PRO_GetDayDate4Report(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(offsets.Setting4_DayDate4Report.StartDay4Report_Doc, 5);
}

} // namespace
