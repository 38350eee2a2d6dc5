/*
 * Checks TForm_Pro against live Qt widgets: a string sent to whichever edit has the focus, the
 * layout direction set on one control, and the values a new object holds. The widgets belong to a
 * window on the stack, so Qt's parent ownership deletes them when a test ends. The string call
 * names no target, so focus has to be settled before it runs. The right-to-left call gets its
 * control as an argument and needs neither focus nor a shown window.
 */
#include "shared/TForm_Pro.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

// The focused edit of the active window takes the typed key; the search
// edit beside it keeps its text.
TEST(TFormProKeys, TypedKeyReachesTheFocusedEditOnly)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *search = new QLineEdit(&window);
    search->setObjectName(QStringLiteral("Ed_Search"));
    auto *other = new QLineEdit(QStringLiteral("x"), &window);
    layout->addWidget(search);
    layout->addWidget(other);
    window.show();
    // setFocus takes effect at once only in the active window, so showing and activating come
    // first; the assertion ends the test if the focus landed elsewhere.
    QApplication::setActiveWindow(&window);
    search->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), search);

    TForm_Pro::PRO_SendString2OtherObject(QStringLiteral("م"));
    EXPECT_EQ(search->text(), QStringLiteral("م"));
    EXPECT_EQ(other->text(), QStringLiteral("x"));
}

TEST(TFormProKeys, PrinterMemoIsOneHiddenMemoPerProcedureObject)
{
    TForm_Pro pro;
    QPlainTextEdit *memo = pro.Memo4English();
    ASSERT_NE(memo, nullptr);
    // The memo is made once per object: a second call must return the same pointer.
    EXPECT_EQ(pro.Memo4English(), memo);
    EXPECT_EQ(memo->objectName(), QStringLiteral("Memo4English"));
    EXPECT_FALSE(memo->isVisible());
    EXPECT_EQ(pro.IdPhone_ExpPhoneAdd, 0);
    EXPECT_EQ(pro.CallerID_IDAcc, 0);
    EXPECT_EQ(pro.DetailsApp.basicSetting(23), 0);
    // The value written through the constant is read back at index 23, the last of the 24 entries;
    // index -1 reads as 0 instead of failing.
    pro.DetailsApp.setBasicSetting(TAppDetail::kCaptionSetSetting, 9);
    EXPECT_EQ(pro.DetailsApp.ListBasicSetting4Use.size(), 24);
    EXPECT_EQ(pro.DetailsApp.basicSetting(23), 9);
    EXPECT_EQ(pro.DetailsApp.basicSetting(-1), 0);
}

TEST(TFormProKeys, BiDiLaysOutTheControlRightToLeftButNotItsChildren)
{
    QWidget form;
    form.setLayoutDirection(Qt::LeftToRight);
    auto *edit = new QLineEdit(&form);
    // Qt passes a parent's layout direction on to children that set none of their own, so inner
    // stays left-to-right only because the call sees to it.
    auto *inner = new QWidget(edit);
    TForm_Pro::PRO_BiDiControl4Object(edit);
    EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
    EXPECT_TRUE(edit->alignment() & Qt::AlignRight);
    EXPECT_EQ(inner->layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(form.layoutDirection(), Qt::LeftToRight);
    TForm_Pro::PRO_BiDiControl4Object(nullptr);   // nothing to lay out
}
