#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the main form's side panels sit over its background picture
// (PRO_PositionOfObject), from which of them show and how large each is.
// Hidden panels take no room:
// - the due-cheque panel at the top left, the report bar at the left edge
//   under it (at the top when that panel is hidden), the calculator under
//   the report bar;
// - the date-and-time panel at the left on the bottom edge, the calendar
//   above it (on the bottom edge when that panel is hidden);
// - the fiscal-period panel on the bottom edge right of the date-and-time
//   panel (at its left when it is hidden), always shown, reaching the work
//   bar (or the right edge when that bar is hidden);
// - the quick goods panel standing on the fiscal-period panel, right of the
//   date-and-time panel, else right of the calendar, else at the left edge;
// - the work bar along the right edge, over the whole height.
// The appearance form's model has no fiscal-period panel: there the goods
// panel stands on the bottom edge.
class SidePanelStack
{
public:
    enum Panel { Cheques, ReportBar, Calculator, DateTime, Calendar, FiscalPeriod, Goods, WorkBar, PanelCount };

    struct Panels
    {
        std::array<bool, PanelCount> shown{};
        std::array<QSize, PanelCount> size{};
    };

    // The rectangle of every panel inside an area of the picture's size; a
    // hidden panel's rectangle is empty. Without a fiscal-period panel its
    // rectangle stays empty too.
    static std::array<QRect, PanelCount> place(const QSize &area, const Panels &panels, bool withFiscalPeriod);
};
