/*
 * Checks the pure rules behind the goods details report, without a form or a database. One part
 * decides whether a row is kept, by joining the has-or-lacks groups with the sign of the stock;
 * the other gives the font of a tree level and tells which cells stand out. Two sample rows, one
 * with all the fields and one with none, let a single loop cover the groups.
 */
#include "reports/goods/StuffDetailsRules.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

using StuffDetailsRules::Choice;
using StuffDetailsRules::Group;
using StuffDetailsRules::Has;
using StuffDetailsRules::Row;
using Sign = StockRowRules::Sign;

// The other groups and the stock sign stay at their defaults. The tests rely on those admitting
// both sample rows, so that the one group set here decides.
Choice with(Group g, Has has)
{
    Choice c;
    c.of(g) = has;
    return c;
}

// An item with stock 3, a barcode, a first price, a second unit and every
// percentage; a bare item lacks them all.
const Row kFull{1, 3, true, 1000, 7, 1.5, 2, 5, 9};
// Both samples start with the same 1, so they differ in the fields under test and not in being an
// item.
const Row kBare{1, 0, false, 0, 0, 0, 0, 0, 0};

TEST(StuffDetailsRulesTest, EachGroupKeepsTheRowsThatHaveOrLackItsField)
{
    // A group added to the enum joins this loop through kGroups, and then kFull must have its
    // field and kBare must lack it.
    for (int g = 0; g < StuffDetailsRules::kGroups; ++g) {
        SCOPED_TRACE(StuffDetailsRules::fieldOf(Group(g)).toStdString());
        EXPECT_TRUE(StuffDetailsRules::keeps(with(Group(g), Has::All), kFull));
        EXPECT_TRUE(StuffDetailsRules::keeps(with(Group(g), Has::All), kBare));
        EXPECT_TRUE(StuffDetailsRules::keeps(with(Group(g), Has::Yes), kFull));
        EXPECT_FALSE(StuffDetailsRules::keeps(with(Group(g), Has::Yes), kBare));
        EXPECT_FALSE(StuffDetailsRules::keeps(with(Group(g), Has::No), kFull));
        EXPECT_TRUE(StuffDetailsRules::keeps(with(Group(g), Has::No), kBare));
    }
}

TEST(StuffDetailsRulesTest, GroupsJoinWithTheStockSignAndItemRowsOnly)
{
    struct Case
    {
        Sign stock;
        Has discount;
        Row row;
        bool kept;
    };
    Row negative = kBare;
    // A bare row apart from its stock: "no discount" accepts it, but the Zero sign refuses -1, so
    // the joined result is false.
    negative.stock01 = -1;
    Row group = kFull;
    group.subStuff = 2;
    const Case cases[] = {
        {Sign::All, Has::All, group, false},        // a group row never shows
        {Sign::UpZero, Has::Yes, kFull, true},
        {Sign::UpZero, Has::No, kFull, false},     // both must hold
        {Sign::Zero, Has::No, kBare, true},
        {Sign::Zero, Has::No, negative, false},
        {Sign::DownZero, Has::All, negative, true},
        {Sign::DownZero, Has::All, kFull, false},
    };
    for (const Case &c : cases) {
        Choice choice = with(Group::Discount, c.discount);
        choice.stock = c.stock;
        EXPECT_EQ(StuffDetailsRules::keeps(choice, c.row), c.kept) << int(c.stock) << " " << int(c.discount);
    }
}

TEST(StuffDetailsRulesTest, LevelsDrawInTheirFontsAndOnlyTheStockCellsStandOut)
{
    // Level 6 lies past the styled ones and must give size 0 and an invalid colour. Levels 0 and 5
    // share black and differ in size.
    const struct
    {
        int level, size;
        QColor colour;
    } levels[] = {{0, 13, Qt::black}, {1, 13, QColor(0x80, 0, 0)}, {2, 12, QColor(0, 0, 0x80)},
                  {3, 11, QColor(0, 0x80, 0x80)}, {4, 10, QColor(0x80, 0, 0x80)}, {5, 10, Qt::black},
                  {6, 0, QColor()}};
    for (const auto &l : levels) {
        SCOPED_TRACE(l.level);
        EXPECT_EQ(StuffDetailsRules::levelLook(l.level).pointSize, l.size);
        EXPECT_EQ(StuffDetailsRules::levelLook(l.level).text, l.colour);
    }
    EXPECT_TRUE(StuffDetailsRules::marked(u"NowStoreUnit02"_s, 1, -1));
    // A fraction below zero counts as negative; cutting it to a whole number would give 0 and lose
    // the mark.
    EXPECT_TRUE(StuffDetailsRules::marked(u"NowStoreUnit01"_s, 1, -0.5));
    EXPECT_FALSE(StuffDetailsRules::marked(u"NowStoreUnit01"_s, 1, 0));
    EXPECT_FALSE(StuffDetailsRules::marked(u"NowStoreUnit02"_s, 2, -1));   // a service
    EXPECT_FALSE(StuffDetailsRules::marked(u"FeeLv01"_s, 1, -1));          // prices never
}

} // namespace
