/*
 * Checks how kinds and ids become comma-separated texts. Kinds pass through a rights callback; ids
 * are filtered by value and held to a maximum length, with the separator after each id in one form
 * and before it in the other.
 */
#include "reports/common/ReportIdList.h"
#include "reports/common/ReportKindList.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(ReportKindList, TicksWithoutTheReportRightAreDroppedSilently)
{
    const QSet<int> rights{6, 15, 62};
    const auto may = [&](int kind) { return rights.contains(kind); };
    struct Case
    {
        QList<int> ticked;
        QString list;
    };
    const QList<Case> cases{{{6, 7, 15}, u"6,15,"_s}, {{62}, u"62,"_s}, {{7, 16}, QString()}, {{}, QString()}};
    for (const Case &c : cases)
        EXPECT_EQ(ReportKindList::of(c.ticked, may), c.list);
    // With no callback given, no kind is granted, so the list is empty rather than unfiltered.
    EXPECT_EQ(ReportKindList::of({6}, {}), QString());
}

TEST(ReportIdList, EachIdFollowedByACommaAndNoIdCut)
{
    EXPECT_EQ(ReportIdList::of({12, 15}, 500), u"12, 15, "_s);
    // Zero and negative ids are skipped without ending the list.
    EXPECT_EQ(ReportIdList::of({12, 0, -4, 15}, 500), u"12, 15, "_s);
    EXPECT_EQ(ReportIdList::of({}, 500), QString());
    // "12, " and "345, " fit in 9; "6789, " would not: the list stops before it.
    EXPECT_EQ(ReportIdList::of({12, 345, 6789}, 9), u"12, 345, "_s);
    // The limit counts the closing separator too: 4 + 5 + 6 = 15 characters, so 14 drops the whole
    // last id and 15 keeps it.
    EXPECT_EQ(ReportIdList::of({12, 345, 6789}, 14), u"12, 345, "_s);
    EXPECT_EQ(ReportIdList::of({12, 345, 6789}, 15), u"12, 345, 6789, "_s);
    QList<qint64> many;
    for (qint64 id = 100000; id < 100200; ++id)
        many << id;
    const QString cut = ReportIdList::of(many, 500);
    EXPECT_LE(cut.size(), 500);
    EXPECT_TRUE(cut.endsWith(u", "_s));
    // A six-digit id takes 8 characters with its separator; 62 of them fill 496, and one more
    // would reach 504.
    EXPECT_EQ(cut.count(u','), 500 / 8);
}

} // namespace

TEST(ReportIdList, LedListsPutTheCommaBeforeEachId)
{
    EXPECT_EQ(ReportIdList::led({12, 15}, 4000), u", 12, 15"_s);
    EXPECT_EQ(ReportIdList::led({12, 0, 15}, 4000), u", 12, 15"_s);
    // ", 12" and ", 345" take 9 characters; ", 6789" would make 15, past the limit of 10.
    EXPECT_EQ(ReportIdList::led({12, 345, 6789}, 10), u", 12, 345"_s);
    EXPECT_EQ(ReportIdList::led({}, 4000), QString());
}
