#include "goods/GoodsCodeScheme.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct CodeCase
{
    const char *what;
    int level;
    quint32 parentCode;
    quint32 largestAtPlace;
    std::set<quint32> inUse;
    quint32 expected;
};

// Each level's first code, the next one, the range ends and the codes other
// nodes already carry.
TEST(GoodsCodeSchemeTest, ProposesByLevelWithinRangeAndNeverACodeInUse)
{
    const CodeCase cases[] = {
        {"first group head", 1, 0, 0, {}, 101},
        {"next group head", 1, 0, 101, {}, 102},
        {"group heads used up", 1, 0, 999, {}, 0},
        {"group head taken elsewhere", 1, 0, 101, {102, 103}, 104},
        {"stepping past the last group head", 1, 0, 998, {999}, 0},
        {"first goods under a group head", 2, 105, 0, {}, 105001},
        {"next goods", 2, 105, 105001, {}, 105002},
        {"first sub-goods", 3, 105001, 0, {}, 1050011},
        {"first at level 4", 4, 1050011, 0, {}, 10500111},
        {"nine digits still fit", 2, 999999, 0, {}, 999999001},
        {"ten digits do not", 2, 1000000, 0, {}, 0},
        {"deepest code used up", 4, 99999999, 999999999, {}, 0},
        {"first child taken by another node", 2, 105, 0, {105001}, 105002},
    };
    for (const CodeCase &c : cases) {
        const auto inUse = [&c](quint32 code) { return c.inUse.count(code) > 0; };
        EXPECT_EQ(GoodsCodeScheme::propose(c.level, c.parentCode, c.largestAtPlace, inUse), c.expected) << c.what;
    }
}

struct RangeCase
{
    const char *what;
    int level;            // 1: a group head of store `owner`
    quint32 owner;        // the store key (level 1) or the parent's code
    quint32 largest;
    std::set<quint32> inUse;
    quint32 expected;
};

// The one-store tree: each store's own hundred group codes, 999 children at
// level 2 and nine deeper; a used-up range proposes nothing rather than the
// next store's or sibling's codes.
TEST(GoodsCodeSchemeTest, OneStoreTreeProposesInsideTheStoreAndParentRanges)
{
    const RangeCase cases[] = {
        {"store 7 without groups", 1, 7, 0, {}, 701},
        {"store 7 after 705", 1, 7, 705, {}, 706},
        {"store 7 used up at 799", 1, 7, 799, {}, 0},
        {"no store chosen", 1, 0, 0, {}, 0},
        {"store 255's last group", 1, 255, 25598, {}, 25599},
        {"a taken code is stepped over", 1, 7, 0, {701, 702}, 703},
        {"first child of group 701", 2, 701, 0, {}, 701001},
        {"next child of group 701", 2, 701, 701001, {}, 701002},
        {"group 701's children used up", 2, 701, 701999, {}, 0},
        {"first child at level 3", 3, 701001, 0, {}, 7010011},
        {"tenth child at level 3", 3, 701001, 7010019, {}, 0},
        {"past the stored column", 4, 300001001, 0, {}, 0},
    };
    for (const RangeCase &c : cases) {
        const auto inUse = [&c](quint32 code) { return c.inUse.count(code) > 0; };
        const quint32 got = c.level == 1 ? GoodsCodeScheme::proposeGroupOfStore(quint16(c.owner), c.largest, inUse)
                                         : GoodsCodeScheme::proposeChildInRange(c.owner, c.level, c.largest, inUse);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

// A typed code is checked against the same ranges: 800 does not belong to
// store 7 (it would read as store 8's).
TEST(GoodsCodeSchemeTest, OneStoreTreeChecksTypedCodesAgainstTheirRange)
{
    EXPECT_TRUE(GoodsCodeScheme::fitsStore(7, 701));
    EXPECT_TRUE(GoodsCodeScheme::fitsStore(7, 799));
    EXPECT_FALSE(GoodsCodeScheme::fitsStore(7, 800));
    EXPECT_FALSE(GoodsCodeScheme::fitsStore(7, 700));
    EXPECT_FALSE(GoodsCodeScheme::fitsStore(0, 1));
    EXPECT_EQ(GoodsCodeScheme::storeOfGroup(799), 7);
    EXPECT_TRUE(GoodsCodeScheme::fitsUnder(701, 2, 701999));
    EXPECT_FALSE(GoodsCodeScheme::fitsUnder(701, 2, 702001));
    EXPECT_FALSE(GoodsCodeScheme::fitsUnder(701, 2, 701000));
    EXPECT_TRUE(GoodsCodeScheme::fitsUnder(701001, 3, 7010019));
    EXPECT_FALSE(GoodsCodeScheme::fitsUnder(701001, 3, 7010020));
}

} // namespace
