/*
 * Checks where the side panels land, first as a calculation and then on live widgets. The
 * SidePanelStack tests give an area, shown flags and sizes to a function that returns one
 * rectangle per panel, so they need no widgets. The SidePanelLayout test builds a small form with
 * named panels and calls the layout again after each change of visibility, then lets a resize
 * trigger it.
 */
#include "frame/main/SidePanelLayout.h"
#include "frame/main/SidePanelStack.h"

#include <QCoreApplication>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using Stack = SidePanelStack;

// Every panel of the left column, the bottom edge and the right edge, in an
// area of 1000 × 700.
Stack::Panels allShown()
{
    Stack::Panels p;
    // Hiding a panel later clears only this flag and leaves its size set, so the layout has to go
    // by the flag and not by an empty size.
    p.shown.fill(true);
    p.size[Stack::Cheques] = {200, 100};
    p.size[Stack::ReportBar] = {180, 300};
    p.size[Stack::Calculator] = {150, 80};
    p.size[Stack::DateTime] = {220, 40};
    p.size[Stack::Calendar] = {200, 160};
    p.size[Stack::FiscalPeriod] = {400, 30};
    p.size[Stack::Goods] = {300, 120};
    p.size[Stack::WorkBar] = {160, 500};
    return p;
}

TEST(SidePanelStack, HiddenPanelsLeaveNoGapAndTheOthersMoveUpOrLeft)
{
    struct Case
    {
        const char *what;
        std::initializer_list<Stack::Panel> hidden;
        // A default rectangle, written {}, is the expected place of a hidden panel.
        QRect report, calendar, fiscal, goods;
    };
    // Rectangles are x, y, width, height. With everything shown the date panel's top is 700 - 40 =
    // 660, and the calendar stands on it at 660 - 160 = 500. The fiscal panel runs from the date
    // panel's right edge, 220, to the work bar at 1000 - 160 = 840, so it is 620 wide. The goods
    // panel stands on it at 670 - 120 = 550.
    const Case cases[] = {
        {"all shown", {}, {0, 100, 180, 300}, {0, 500, 200, 160}, {220, 670, 620, 30}, {220, 550, 300, 120}},
        {"no due cheques: the report bar at the top", {Stack::Cheques},
         {0, 0, 180, 300}, {0, 500, 200, 160}, {220, 670, 620, 30}, {220, 550, 300, 120}},
        {"no date panel: calendar and fiscal panel on the bottom, goods right of the calendar", {Stack::DateTime},
         {0, 100, 180, 300}, {0, 540, 200, 160}, {0, 670, 840, 30}, {200, 550, 300, 120}},
        {"no date panel nor calendar: goods at the left edge", {Stack::DateTime, Stack::Calendar},
         {0, 100, 180, 300}, {}, {0, 670, 840, 30}, {0, 550, 300, 120}},
        {"no work bar: the fiscal panel reaches the right edge", {Stack::WorkBar},
         {0, 100, 180, 300}, {0, 500, 200, 160}, {220, 670, 780, 30}, {220, 550, 300, 120}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Stack::Panels panels = allShown();
        for (Stack::Panel p : c.hidden)
            panels.shown[p] = false;
        const auto at = Stack::place({1000, 700}, panels, true);
        EXPECT_EQ(at[Stack::ReportBar], c.report);
        EXPECT_EQ(at[Stack::Calendar], c.calendar);
        EXPECT_EQ(at[Stack::FiscalPeriod], c.fiscal);
        EXPECT_EQ(at[Stack::Goods], c.goods);
        for (Stack::Panel p : c.hidden)
            EXPECT_TRUE(at[p].isEmpty()) << p;
    }
    // Covers the four panels the table does not compare. The calculator begins where the report
    // bar ends, 100 + 300 = 400, and the work bar takes the full height of 700 instead of its own
    // 500.
    const auto all = Stack::place({1000, 700}, allShown(), true);
    EXPECT_EQ(all[Stack::Cheques], QRect(0, 0, 200, 100));
    EXPECT_EQ(all[Stack::Calculator], QRect(0, 400, 150, 80));
    EXPECT_EQ(all[Stack::DateTime], QRect(0, 660, 220, 40));
    EXPECT_EQ(all[Stack::WorkBar], QRect(840, 0, 160, 700));
}

// The appearance form's model has no fiscal-period panel: its goods panel
// stands on the bottom edge.
TEST(SidePanelStack, WithoutAFiscalPanelTheGoodsPanelStandsOnTheBottom)
{
    const auto at = Stack::place({1000, 700}, allShown(), false);
    EXPECT_TRUE(at[Stack::FiscalPeriod].isEmpty());
    // The bottom edge gives 700 - 120 = 580, which is 30 lower than with the fiscal panel. That
    // panel's shown flag is still true here; the last argument alone takes it out.
    EXPECT_EQ(at[Stack::Goods], QRect(220, 580, 300, 120));
}

// Over a real widget tree: a hidden due-cheque panel takes its container
// along and the report bar, in its scroll area, moves to the top; showing
// the panel again puts the bar back under it.
TEST(SidePanelLayout, PanelsFoundByNameMoveWithTheirHolders)
{
    QWidget form;
    auto *outer = new QVBoxLayout(&form);
    auto *area = new QWidget(&form);
    outer->addWidget(area);
    (new QLabel(area))->setObjectName(QStringLiteral("Image_MainForm"));
    auto *cheques = new QWidget(area);
    auto *chequePanel = new QWidget(cheques);
    chequePanel->setObjectName(QStringLiteral("Panel_ShowChek"));
    chequePanel->setFixedSize(200, 90);
    (new QVBoxLayout(cheques))->addWidget(chequePanel);
    auto *scroll = new QScrollArea(area);
    auto *bar = new QWidget;
    bar->setObjectName(QStringLiteral("RzGroupBar_ReportAll"));
    bar->setFixedSize(150, 250);
    // The scroll area takes ownership of the bar, which is why the bar was created without a
    // parent.
    scroll->setWidget(bar);
    scroll->setWidgetResizable(true);
    form.resize(900, 700);
    form.show();
    SidePanelLayout::PRO_PositionOfObject(&form);
    // QRect::bottom() is the last row inside the rectangle, so one is added to get the first free
    // row. The height is read from the container because its layout may add margins to the panel's
    // 90.
    const int chequesBottom = cheques->geometry().bottom() + 1;
    EXPECT_EQ(cheques->pos(), QPoint(0, 0));
    EXPECT_EQ(scroll->pos(), QPoint(0, chequesBottom));
    EXPECT_EQ(area->findChild<QLabel *>()->geometry(), area->rect());

    chequePanel->hide();
    SidePanelLayout::PRO_PositionOfObject(&form);
    // Only the inner panel was hidden by the test. isHidden() reads the container's own flag, so
    // the layout call must have hidden the container itself.
    EXPECT_TRUE(cheques->isHidden());
    EXPECT_EQ(scroll->pos(), QPoint(0, 0));

    chequePanel->show();
    SidePanelLayout::PRO_PositionOfObject(&form);
    EXPECT_FALSE(cheques->isHidden());
    EXPECT_EQ(scroll->pos(), QPoint(0, chequesBottom));

    // Followed, the area lays itself out again when it changes size.
    SidePanelLayout::follow(&form);
    form.resize(700, 500);
    // No layout call is made after this resize. The new size reaches the area through the outer
    // layout, and running the pending events lets the followed form react.
    QCoreApplication::processEvents();
    EXPECT_EQ(area->findChild<QLabel *>()->geometry(), area->rect());
}

} // namespace
