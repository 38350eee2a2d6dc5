/*
 * Checks that windows are made to fit the free screen area, using tall, small and fixed-size
 * dialogs measured against the primary screen. Most tests build a TallEditor, hand its dialog to
 * ScreenFit::watch before showing it, and wait until it is exposed before reading geometry. One
 * test calls ScreenFit::fit directly instead. The bar given to ScreenFit::keepBelow lasts beyond
 * that call, so the test that sets it also clears it.
 */
#include "platform/widgets/ScreenFit.h"
#include "support/QtPrinters.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// An editor laid out like the account editor: tall pages over a foot row
// with a date edit and the save and close buttons.
struct TallEditor
{
    // pageHeight is a minimum, so the layout cannot squeeze the page to make the dialog fit. The
    // page gets its parent from addTab.
    explicit TallEditor(int pageHeight)
    {
        auto *layout = new QVBoxLayout(&dialog);
        auto *pages = new QTabWidget(&dialog);
        auto *page = new QWidget;
        page->setMinimumHeight(pageHeight);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->addWidget(new QPushButton(QStringLiteral("انتخاب"), page));   // a button inside the body
        pages->addTab(page, QStringLiteral("مشخصات"));
        layout->addWidget(pages);
        auto *foot = new QHBoxLayout;
        foot->addWidget(new QLineEdit(&dialog));
        foot->addStretch();
        save = new QPushButton(QStringLiteral("ذخیره F5"), &dialog);
        close = new QPushButton(QStringLiteral("بستن Esc"), &dialog);
        foot->addWidget(save);
        foot->addWidget(close);
        layout->addLayout(foot);
    }

    // True only if both foot buttons are visible, lie within the free screen area and are not
    // clipped. The visible region is compared with the whole button because a parent can cut off
    // part of a button that is still on the screen.
    bool footInView() const
    {
        const QRect area = dialog.screen()->availableGeometry();
        for (const QPushButton *b : {save, close}) {
            const QRect global(b->mapToGlobal(QPoint(0, 0)), b->size());
            if (!b->isVisible() || !area.contains(global) || b->visibleRegion().boundingRect() != b->rect())
                return false;
        }
        return true;
    }

    // Owns the whole widget tree. The two pointers below refer to its children and must not be
    // deleted separately.
    QDialog dialog;
    QPushButton *save = nullptr;
    QPushButton *close = nullptr;
};

TEST(ScreenFitTest, AFormTallerThanTheScreenScrollsAndKeepsItsButtonsInView)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // Taking the height from the real screen makes the page too tall on whatever display runs the
    // test.
    TallEditor editor(area.height() + 200);
    ScreenFit::watch(&editor.dialog);   // the program fits every window so
    editor.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.dialog));
    QApplication::processEvents();

    EXPECT_TRUE(area.contains(editor.dialog.frameGeometry()))
        << editor.dialog.frameGeometry().height() << " > " << area.height();
    auto *body = editor.dialog.findChild<QScrollArea *>(QStringLiteral("ScrollBody"));
    ASSERT_NE(body, nullptr);
    // Only the pages move into the scroll area. The foot row stays outside, so saving and closing
    // never need scrolling.
    EXPECT_TRUE(body->isAncestorOf(editor.dialog.findChild<QTabWidget *>()));
    EXPECT_FALSE(body->isAncestorOf(editor.save));
    EXPECT_TRUE(editor.footInView());

    // Shown again: the same scroll area, still inside the screen.
    editor.dialog.hide();
    editor.dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.dialog.findChildren<QScrollArea *>(QStringLiteral("ScrollBody")).size(), 1);
    EXPECT_TRUE(area.contains(editor.dialog.frameGeometry()));
}

TEST(ScreenFitTest, AFormThatFitsKeepsItsLayoutAndSize)
{
    // A small page needs no help, so no scroll area may be added and the 400 by 300 size must
    // survive.
    TallEditor editor(100);
    editor.dialog.resize(400, 300);
    ScreenFit::watch(&editor.dialog);
    editor.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.dialog));
    EXPECT_EQ(editor.dialog.findChild<QScrollArea *>(QStringLiteral("ScrollBody")), nullptr);
    EXPECT_EQ(editor.dialog.size(), QSize(400, 300));
    EXPECT_TRUE(editor.footInView());
}

// A window that stays on top, as the forms do, must not hide the main menu.
TEST(ScreenFitTest, AWindowKeepsBelowTheMenuOfTheMainWindow)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("فایل"));
    main.setGeometry(area);
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ScreenFit::keepBelow(main.menuBar());
    // The bar's height, taken as a y position, is the first row under it, so a window top equal to
    // this value is already clear of the menu.
    const int menuBottom = main.menuBar()->mapToGlobal(QPoint(0, main.menuBar()->height())).y();
    EXPECT_EQ(ScreenFit::workArea(&main), area) << "the main window itself";

    TallEditor editor(area.height() + 200);
    // Starts the dialog at the corner where the menu lies, so it has to be moved down to pass.
    editor.dialog.move(area.topLeft());
    ScreenFit::watch(&editor.dialog);
    editor.dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor.dialog));
    QApplication::processEvents();
    EXPECT_GE(editor.dialog.frameGeometry().top(), menuBottom);
    EXPECT_TRUE(area.contains(editor.dialog.frameGeometry()));
    EXPECT_TRUE(editor.footInView());

    // Clearing the bar gives the full area back, also for the tests that run afterwards.
    ScreenFit::keepBelow(nullptr);
    EXPECT_EQ(ScreenFit::workArea(&editor.dialog), area);
}

TEST(ScreenFitTest, AFixedSizeLargerThanTheScreenIsCutToIt)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QDialog dialog;
    // A fixed size sets the minimum and maximum alike, so a plain resize could not shrink this
    // dialog.
    dialog.setFixedSize(area.width() + 300, area.height() + 300);
    ScreenFit::fit(&dialog);
    // width() and height() leave out the window frame, so its margins are added before comparing
    // with the screen.
    const QMargins frame = ScreenFit::frameMargins(&dialog);
    EXPECT_LE(dialog.width() + frame.left() + frame.right(), area.width());
    EXPECT_LE(dialog.height() + frame.top() + frame.bottom(), area.height());
    EXPECT_TRUE(area.contains(dialog.pos()));   // the frame's corner, title bar in view
}

} // namespace
