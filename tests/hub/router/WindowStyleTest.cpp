#include "hub/router/WindowStyle.h"

#include <QWidget>
#include <gtest/gtest.h>

// A form the router opens stays a window of its own for every border
// style, also when it has a parent and stays on top, with the style's
// window type.
TEST(WindowStyleTest, EveryBorderKeepsAFormWithAParentAWindow)
{
    struct Case
    {
        WindowStyle::Border border;
        Qt::WindowType type;
        bool frameless;
    };
    const Case cases[] = {{WindowStyle::None, Qt::Window, true},
                          {WindowStyle::Single, Qt::Window, false},
                          {WindowStyle::Sizeable, Qt::Window, false},
                          {WindowStyle::Dialog, Qt::Dialog, false},
                          {WindowStyle::ToolWindow, Qt::Tool, false},
                          {WindowStyle::SizeableToolWindow, Qt::Tool, false}};
    QWidget main;
    for (const Case &c : cases) {
        QWidget form(&main, Qt::Window | Qt::WindowStaysOnTopHint);
        WindowStyle::applyCommonLook(&form);
        WindowStyle::applyBorder(&form, c.border);
        EXPECT_EQ(bool(form.windowFlags() & Qt::FramelessWindowHint), c.frameless) << c.border;
        WindowStyle::applyBorderIcons(&form, 1, 1, 1);
        EXPECT_TRUE(form.isWindow()) << c.border;
        EXPECT_EQ(form.windowType(), c.type) << c.border;
        EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint) << c.border;
    }
}
