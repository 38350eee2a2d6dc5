#pragma once

#include <QPoint>

#include <optional>

// The arithmetic of the touch buttons on the counter layout, without a
// screen: how many button columns a panel width takes, how much the row
// grid has grown beyond its design width, the row height and column widths
// that follow from that growth, and where the n-th button stands.
class TouchLayout
{
public:
    static constexpr int kTabWidth = 70;
    static constexpr int kMostColumns = 9;
    static constexpr int kGridDesignWidth = 465;
    static constexpr int kButtonWidth = 85;
    static constexpr int kButtonHeight = 100;
    static constexpr int kDetailColumns = 5;
    static constexpr int kDetailButtonSize = 70;

    // (panel width − tab width − 10) / 90, rounded half to even; 0 for a
    // panel too narrow for one.
    static int columnsFor(int panelWidth);
    // The columns a resize lays out: none while the count is what it was or
    // 0, else the count capped at nine.
    static std::optional<int> relayoutColumns(int panelWidth, int lastColumns);

    // The grid's growth over 465 as a whole percentage (0 when not wider).
    static int growth(int gridWidth);
    static int rowHeight(int growth);
    // A column at least as wide as its base grows with the grid; a narrower
    // one is put back to its base.
    static int columnWidth(int current, int base, int growth);

    // Button n (1, 2, 3 ...) of the plain twin with that many columns, and
    // of the detail twin's fixed five columns.
    static QPoint buttonPosition(int n, int columns);
    static QPoint detailButtonPosition(int n);
};
