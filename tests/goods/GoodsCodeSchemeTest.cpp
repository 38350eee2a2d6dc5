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

} // namespace
