#include "invoices/counter/TouchLayout.h"

#include <gtest/gtest.h>

namespace {

// Columns for a panel width: (width − 80) / 90 rounded half to even.
TEST(TouchLayout, ColumnsFollowThePanelWidthRoundedHalfToEven)
{
    const struct
    {
        int width;
        int columns;
    } cases[] = {{520, 5}, {665, 6}, {575, 6}, {485, 4}, {170, 1}, {124, 0}, {80, 0}, {1400, 15}};
    for (const auto &c : cases)
        EXPECT_EQ(TouchLayout::columnsFor(c.width), c.columns) << c.width;
}

// A resize lays out again only when the count changes, never more than
// nine columns, and not at all for a panel too narrow for one.
TEST(TouchLayout, RelayoutOnlyWhenTheColumnCountChanges)
{
    EXPECT_EQ(TouchLayout::relayoutColumns(520, 4), 5);
    EXPECT_EQ(TouchLayout::relayoutColumns(520, 5), std::nullopt);
    EXPECT_EQ(TouchLayout::relayoutColumns(575, 5), 6);
    EXPECT_EQ(TouchLayout::relayoutColumns(1400, 4), 9);
    EXPECT_EQ(TouchLayout::relayoutColumns(100, 4), std::nullopt);
}

// Twelve buttons in five columns: rows at 5, 105 and 205, button 10 at 345.
TEST(TouchLayout, PlainButtonsStandInRowsOfTheColumnCount)
{
    EXPECT_EQ(TouchLayout::buttonPosition(1, 5), QPoint(5, 5));
    EXPECT_EQ(TouchLayout::buttonPosition(5, 5), QPoint(345, 5));
    EXPECT_EQ(TouchLayout::buttonPosition(6, 5), QPoint(5, 105));
    EXPECT_EQ(TouchLayout::buttonPosition(10, 5), QPoint(345, 105));
    EXPECT_EQ(TouchLayout::buttonPosition(11, 5), QPoint(5, 205));
    EXPECT_EQ(TouchLayout::buttonPosition(12, 5), QPoint(90, 205));
    EXPECT_EQ(TouchLayout::buttonPosition(9, 9), QPoint(685, 5));
}

// The detail twin: five to a row at lefts 5 … 345, rows 90 apart.
TEST(TouchLayout, DetailButtonsStandFiveToARow)
{
    const int lefts[] = {5, 90, 175, 260, 345};
    const int tops[] = {5, 95, 185};
    for (int n = 1; n <= 12; ++n)
        EXPECT_EQ(TouchLayout::detailButtonPosition(n), QPoint(lefts[(n - 1) % 5], tops[(n - 1) / 5])) << n;
}

// The grid's growth: 930 wide doubles it, 600 wide adds 29 per cent to
// each base width; a column narrower than its base gets the base.
TEST(TouchLayout, TheRowGridGrowsWithItsWidth)
{
    EXPECT_EQ(TouchLayout::growth(930), 100);
    EXPECT_EQ(TouchLayout::rowHeight(100), 60);
    EXPECT_EQ(TouchLayout::columnWidth(150, 150, 100), 300);
    EXPECT_EQ(TouchLayout::growth(600), 29);
    EXPECT_EQ(TouchLayout::rowHeight(29), 38);
    const struct
    {
        int base;
        int width;
    } widths[] = {{40, 51}, {150, 193}, {45, 58}, {65, 83}, {60, 77}};
    for (const auto &w : widths)
        EXPECT_EQ(TouchLayout::columnWidth(w.base, w.base, 29), w.width) << w.base;
    EXPECT_EQ(TouchLayout::columnWidth(20, 40, 29), 40);
    EXPECT_EQ(TouchLayout::growth(465), 0);
    EXPECT_EQ(TouchLayout::growth(300), 0);
}

} // namespace
