/*
 * Turns widths in pixels into button columns, grid sizes and button positions with integer
 * arithmetic alone, holding no state between calls.
 */
#include "invoices/counter/TouchLayout.h"

#include <algorithm>

int TouchLayout::columnsFor(int panelWidth)
{
    const int room = panelWidth - kTabWidth - 10;
    if (room <= 0)
        return 0;
    const int whole = room / 90;
    const int rest = room % 90;
    // Doubling the remainder avoids fractions: width 215 leaves room 135, which is 1.5 columns and
    // goes up to 2, while 305 leaves 225, which is 2.5 and stays at 2.
    if (rest * 2 > 90 || (rest * 2 == 90 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

std::optional<int> TouchLayout::relayoutColumns(int panelWidth, int lastColumns)
{
    const int n = columnsFor(panelWidth);
    if (n == 0 || n == lastColumns)
        return std::nullopt;
    return std::min(n, kMostColumns);
}

int TouchLayout::growth(int gridWidth)
{
    return gridWidth > kGridDesignWidth ? (gridWidth - kGridDesignWidth) * 100 / kGridDesignWidth : 0;
}

int TouchLayout::rowHeight(int growth)
{
    return 30 + growth * 30 / 100;
}

int TouchLayout::columnWidth(int current, int base, int growth)
{
    return current >= base ? base + growth * base / 100 : base;
}

QPoint TouchLayout::buttonPosition(int n, int columns)
{
    // Needs columns above zero. With 5 columns, button 10 stands in column 5 of the second row, at
    // (345, 105).
    const int column = n % columns == 0 ? columns : n % columns;
    return {5 + kButtonWidth * (column - 1), 5 + kButtonHeight * ((n - 1) / columns)};
}

QPoint TouchLayout::detailButtonPosition(int n)
{
    return {5 + 85 * ((n - 1) % kDetailColumns), 5 + 90 * ((n - 1) / kDetailColumns)};
}
