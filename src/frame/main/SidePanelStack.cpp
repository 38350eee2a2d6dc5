/*
 * Computes the panel rectangles from sizes and shown flags alone, without touching a widget. The
 * blocks build on one another: the work bar comes before the fiscal-period panel, which ends at
 * its left edge, and that panel before the goods panel, which stands on it.
 */
#include "frame/main/SidePanelStack.h"

#include <algorithm>

std::array<QRect, SidePanelStack::PanelCount> SidePanelStack::place(const QSize &area, const Panels &panels,
                                                                     bool withFiscalPeriod)
{
    std::array<QRect, PanelCount> at{};
    const auto shown = [&panels](Panel p) { return panels.shown[p]; };
    const auto size = [&panels](Panel p) { return panels.size[p]; };
    const int width = area.width();
    const int height = area.height();

    // The left column, from the top.
    int top = 0;
    // Each panel gets at most the height still left. In an area 600 high, cheques of 200 and a
    // report bar of 500 leave the bar 400 and the calculator 0.
    for (Panel p : {Cheques, ReportBar, Calculator}) {
        if (!shown(p))
            continue;
        at[p] = QRect(QPoint(0, top), QSize(size(p).width(), std::min(size(p).height(), std::max(0, height - top))));
        top += at[p].height();
    }

    // The work bar, aligned right.
    if (shown(WorkBar))
        at[WorkBar] = QRect(width - size(WorkBar).width(), 0, size(WorkBar).width(), height);
    const int workBarLeft = shown(WorkBar) ? at[WorkBar].left() : width;

    // The bottom left corner: the date-and-time panel with the calendar on it.
    if (shown(DateTime))
        at[DateTime] = QRect(QPoint(0, height - size(DateTime).height()), size(DateTime));
    if (shown(Calendar)) {
        const int bottom = shown(DateTime) ? at[DateTime].top() : height;
        at[Calendar] = QRect(QPoint(0, bottom - size(Calendar).height()), size(Calendar));
    }

    // The bottom edge: the fiscal-period panel, the goods panel on it.
    int goodsBottom = height;
    if (withFiscalPeriod) {
        // QRect::right() is the last column inside the rectangle, hence the + 1: a panel 200 wide
        // at x 0 has right() 199, and the next one starts at 200.
        const int left = shown(DateTime) ? at[DateTime].right() + 1 : 0;
        const int fiscalHeight = size(FiscalPeriod).height();
        // With the work bar starting at 820 and left at 200 the width is 620; in a narrow area it
        // stops at 0 instead of going negative.
        at[FiscalPeriod] = QRect(left, height - fiscalHeight, std::max(0, workBarLeft - left), fiscalHeight);
        goodsBottom = at[FiscalPeriod].top();
    }
    if (shown(Goods)) {
        const int left = shown(DateTime) ? at[DateTime].right() + 1 : shown(Calendar) ? at[Calendar].right() + 1 : 0;
        at[Goods] = QRect(QPoint(left, goodsBottom - size(Goods).height()), size(Goods));
    }
    return at;
}
