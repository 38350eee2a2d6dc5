#include "platform/widgets/DialogOwner.h"
#include "platform/widgets/FAMessageDlg.h"
#include "platform/widgets/InputBoxDialog.h"
#include "platform/widgets/TMsgDlgForm.h"
#include "support/ModalDriver.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

// A form that stays on top, shown and active, as the account editor is.
struct OnTopForm
{
    OnTopForm()
    {
        form.setWindowFlags(form.windowFlags() | Qt::WindowStaysOnTopHint);
        form.setGeometry(200, 150, 500, 400);
        form.show();
        form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget form;
};

// What the driver saw of the dialog in front.
struct Seen
{
    QWidget *parent = nullptr;
    bool onTop = false;
    bool active = false;
    bool modal = false;
    bool transientOfForm = false;
    QPoint centre;
};

Seen look(QDialog *dialog, const QWidget &form)
{
    Seen s;
    s.parent = dialog->parentWidget();
    s.onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    s.active = QApplication::activeWindow() == dialog;
    s.modal = dialog->isModal();
    s.transientOfForm = dialog->windowHandle() && dialog->windowHandle()->transientParent() == form.windowHandle();
    s.centre = dialog->frameGeometry().center();
    return s;
}

TEST(DialogOwnerTest, AMessageFromAStayOnTopFormIsItsChildAndInFrontOfIt)
{
    OnTopForm top;
    Seen seen;
    ModalDriver driver([&](QDialog *dialog) {
        QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 2000);
        seen = look(dialog, top.form);
        dialog->reject();
    });
    FAMessageDlgShow(QStringLiteral("کد حساب تکراری است"), QString(), QString(), QString(), mtError,
                     MsgDlgButtons::Ok, 0, true, false);
    ASSERT_TRUE(driver.shown());
    EXPECT_EQ(seen.parent, &top.form);
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(seen.active);
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(seen.transientOfForm);
    // Centred before its frame was known: off by no more than the frame.
    EXPECT_LE((seen.centre - top.form.frameGeometry().center()).manhattanLength(), 8);
}

TEST(DialogOwnerTest, AnInputBoxWithoutParentBelongsToTheRaisingWindow)
{
    OnTopForm top;
    Seen seen;
    ModalDriver driver([&](QDialog *dialog) {
        QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }, 2000);
        seen = look(dialog, top.form);
        dialog->reject();
    });
    InputBoxDialog::ask(QStringLiteral("شاخص"), QStringLiteral("شاخص تازه"), QStringLiteral("0"),
                        QStringLiteral("تایید"), true, nullptr);
    ASSERT_TRUE(driver.shown());
    EXPECT_EQ(seen.parent, &top.form);
    EXPECT_TRUE(seen.onTop);
    EXPECT_TRUE(seen.active);
}

TEST(DialogOwnerTest, TheRaisingWindowIsTheModalDialogInFrontFirst)
{
    OnTopForm top;
    QDialog question(&top.form);
    question.open();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&question));
    EXPECT_EQ(DialogOwner::raisingWindow(), &question);
    question.close();
    QApplication::processEvents();
    EXPECT_EQ(DialogOwner::raisingWindow(), &top.form);
}

// Whom the next modal dialog is transient for once it shows; closes it.
const QWindow *transientOfNextDialog(QDialog &dialog)
{
    const QWindow *owner = nullptr;
    ModalDriver driver([&owner](QDialog *shown) {
        owner = shown->windowHandle() ? shown->windowHandle()->transientParent() : nullptr;
        shown->reject();
    });
    dialog.exec();
    EXPECT_TRUE(driver.shown());
    return owner;
}

// Pickers and editors are made once for the main form and shown later from
// whichever form the user works in: the store editor from the store list,
// the goods editor from the goods tree, a picker from an editor.
TEST(DialogOwnerTest, ADialogMadeForTheMainFormComesUpInFrontOfTheWindowThatRaisedIt)
{
    DialogOwner::install();
    QWidget main;
    main.setGeometry(0, 0, 900, 600);
    main.show();
    QDialog editor(&main);
    QDialog picker(&main);
    OnTopForm storeList;
    EXPECT_EQ(transientOfNextDialog(editor), storeList.form.windowHandle());

    OnTopForm goodsTree;
    EXPECT_EQ(transientOfNextDialog(editor), goodsTree.form.windowHandle());

    const QWindow *pickerOwner = nullptr;
    ModalDriver fromEditor([&](QDialog *shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        pickerOwner = transientOfNextDialog(picker);
        shown->reject();
    });
    editor.exec();
    ASSERT_TRUE(fromEditor.shown());
    EXPECT_EQ(pickerOwner, editor.windowHandle());
}

// A picker made for the main form and raised from a form: once it closes,
// the form has the keyboard again and its cell editor takes what is typed
// next, also where no window manager hands the keyboard on.
TEST(DialogOwnerTest, AClosedDialogGivesTheKeyboardBackToTheWindowThatRaisedIt)
{
    DialogOwner::install();
    QWidget main;
    main.setGeometry(0, 0, 900, 600);
    main.show();
    QDialog picker(&main);
    OnTopForm invoice;
    auto *cell = new QLineEdit(&invoice.form);
    cell->show();
    cell->setFocus();
    ModalDriver driver([](QDialog *shown) {
        EXPECT_TRUE(QTest::qWaitForWindowActive(shown));
        shown->accept();
    });
    picker.exec();
    ASSERT_TRUE(driver.shown());
    EXPECT_TRUE(QTest::qWaitFor([cell] { return QApplication::focusWidget() == cell; }, 2000))
        << "the keyboard is in " << (QApplication::activeWindow() ? "another window" : "no window");
}

TEST(DialogOwnerTest, ADialogCentredOverItsOwnerStaysOnTheScreen)
{
    QWidget owner;
    owner.setGeometry(-300, -200, 400, 300);   // mostly off the screen
    owner.show();
    QDialog dialog(&owner);
    dialog.resize(300, 200);
    DialogOwner::centreOver(&dialog, &owner);
    const QRect area = owner.screen()->availableGeometry();
    EXPECT_TRUE(area.contains(dialog.frameGeometry().topLeft())) << dialog.pos().x() << "," << dialog.pos().y();
}

} // namespace
