/*
 * Runs the Persian message boxes of TForm_Pro and checks both the answer they return and how they
 * looked. A box blocks its caller until it ends, so each test creates a MsgDlgAnswerer first; it
 * acts on the open box and keeps a picture of it in seen. The call then returns a modal result,
 * and the test compares that and the picture with what it expects. Creating the answerer after the
 * call would leave the box waiting with nobody to press a button.
 */
#include "shared/TForm_Pro.h"
#include "platform/widgets/MsgDlgAnswerer.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace {
// Buttons are found by object name, because their captions differ from row to row.
const QString kOk = QStringLiteral("Btn_Ok");
const QString kNo = QStringLiteral("Btn_No");
} // namespace

TEST(TFormProMessages, OneButtonBoxFallsBackToPersianCaptionAndTitle)
{
    MsgDlgAnswerer answer(MsgDlgAnswerer::press(kOk));
    // The empty title and the caption of three spaces both count as not given, so the Persian
    // defaults appear. The message loses its outer spaces as well.
    EXPECT_EQ(TForm_Pro::PRO_FarsiMsg_Ok(QStringLiteral("  پیام  "), QString(), QStringLiteral("   "), mtError), mrOk);
    EXPECT_EQ(answer.seen.captions, QStringList{QStringLiteral("ادامه")});
    EXPECT_EQ(answer.seen.title, QStringLiteral("خطا"));
    EXPECT_EQ(answer.seen.text, QStringLiteral("پیام"));
    EXPECT_EQ(answer.seen.direction, Qt::RightToLeft);
}

TEST(TFormProMessages, OneButtonBoxAnswersNoUnlessOkClosedIt)
{
    // stillOpen tells whether the box survived the action itself. Escape leaves it up, yet the
    // call still answers mrNo in the end, since only a press of OK gives mrOk.
    struct Row { const char *what; MsgDlgAnswerer::Action action; int result; bool stillOpen; };
    const Row rows[] = {
        {"OK", MsgDlgAnswerer::press(kOk), mrOk, false},
        {"Esc does nothing", MsgDlgAnswerer::key(Qt::Key_Escape), mrNo, true},
        {"window closed", MsgDlgAnswerer::closeWindow(), mrNo, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        MsgDlgAnswerer answer(row.action);
        EXPECT_EQ(TForm_Pro::PRO_FarsiMsg_Ok(QStringLiteral("پیام"), QStringLiteral("پیام"),
                                             QStringLiteral("بستن"), mtInformation),
                  row.result);
        EXPECT_EQ(answer.seen.stillOpen, row.stillOpen);
        EXPECT_EQ(answer.seen.captions, QStringList{QStringLiteral("بستن")});
    }
}

TEST(TFormProMessages, TwoButtonBoxCaptionsFocusAndAnswers)
{
    struct Row
    {
        const char *what;
        // No comes before OK, as in the arguments of the call; captions and names below run the
        // other way.
        const char *no;
        const char *ok;
        // In these rows 1 puts the focus on OK, while 0 and 2 put it on No.
        quint16 focus;
        MsgDlgAnswerer::Action action;
        QStringList captions; // OK first, then No
        const char *focused;
        int result;
    };
    // The two empty captions act differently. Without an OK caption both given texts are dropped,
    // so "بازگشت" is not shown and No reads "&خير". Without a No caption only that button is
    // affected, and it stays blank. The default "خير" is spelt with the Arabic yeh and the rows'
    // own "خیر" with the Persian one; the comparison tells them apart.
    const Row rows[] = {
        {"empty OK caption keeps both Persian", "بازگشت", "", 1, MsgDlgAnswerer::press(kOk),
         {QStringLiteral("ادامه"), QStringLiteral("&خير")}, "Btn_Ok", mrOk},
        {"empty No caption leaves No blank", "", "بله", 0, MsgDlgAnswerer::press(kNo),
         {QStringLiteral("بله"), QString()}, "Btn_No", mrNo},
        {"Esc presses No", "خیر", "بله", 2, MsgDlgAnswerer::key(Qt::Key_Escape),
         {QStringLiteral("بله"), QStringLiteral("خیر")}, "Btn_No", mrNo},
        {"Enter on the focused OK", "خیر", "بله", 1, MsgDlgAnswerer::key(Qt::Key_Return),
         {QStringLiteral("بله"), QStringLiteral("خیر")}, "Btn_Ok", mrOk},
        {"window closed", "خیر", "بله", 1, MsgDlgAnswerer::closeWindow(),
         {QStringLiteral("بله"), QStringLiteral("خیر")}, "Btn_Ok", mrNo},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        MsgDlgAnswerer answer(row.action);
        // The captions are UTF-8 bytes in plain char literals, so they need fromUtf8; the object
        // names are ASCII and manage with fromLatin1.
        EXPECT_EQ(TForm_Pro::PRO_FarsiMsg_OkNo(QStringLiteral("ادامه می دهید؟"), QStringLiteral("هشدار"),
                                               QString::fromUtf8(row.no), QString::fromUtf8(row.ok),
                                               mtConfirmation, row.focus),
                  row.result);
        EXPECT_EQ(answer.seen.captions, row.captions);
        // The extra parentheses keep the macro from splitting the braced list at its comma.
        EXPECT_EQ(answer.seen.names, (QStringList{kOk, kNo}));
        EXPECT_EQ(answer.seen.focused, QString::fromLatin1(row.focused));
        // Unlike the one-button box, this one closes on Escape too, which counts as No.
        EXPECT_FALSE(answer.seen.stillOpen);
    }
}

TEST(TFormProMessages, OkStandsRightOfNo)
{
    // Starts false, so the test also fails if the action never runs.
    bool okRight = false;
    // Positions are read while the box is open and laid out. Btns[1] is OK and Btns[2] is No; the
    // click at the end lets the blocked call return.
    MsgDlgAnswerer answer([&okRight](TMsgDlgForm &dlg) {
        okRight = dlg.Btns[1]->x() > dlg.Btns[2]->x();
        dlg.Btns[1]->click();
    });
    TForm_Pro::PRO_FarsiMsg_OkNo(QStringLiteral("پیام"), QString(), QString(), QString(), mtWarning, 1);
    EXPECT_TRUE(okRight);
}

TEST(TFormProMessages, ShowMessageIsTheOneButtonBox)
{
    TForm_Pro pro;
    MsgDlgAnswerer answer(MsgDlgAnswerer::press(kOk));
    EXPECT_EQ(pro.showMessage(QStringLiteral("پیام"), QStringLiteral("عنوان"), QStringLiteral("بستن"), mtWarning), mrOk);
    EXPECT_EQ(answer.seen.title, QStringLiteral("عنوان"));
    EXPECT_EQ(answer.seen.captions, QStringList{QStringLiteral("بستن")});
}

TEST(TFormProState, RecordsStartEmpty)
{
    // Being const, the object can show only what its construction left behind.
    const TForm_Pro pro;
    EXPECT_EQ(pro.DetailsApp.UserID, 0);
    EXPECT_EQ(pro.DetailsApp.YearsID, 0);
    EXPECT_EQ(pro.DetailsApp.ItemFromUser, 0);
    EXPECT_FALSE(pro.DetailsApp.TS4_AutoCreateBackUp);
    EXPECT_TRUE(pro.DetailsApp.LogApp.isEmpty());
    EXPECT_TRUE(pro.DetailsApp.Tarikh_Main.isEmpty());
    EXPECT_EQ(pro.DetailsApp.ID4SearchItem_MainMaterial4Stuff, 0);
    EXPECT_TRUE(pro.Detail4Sql.Pass4Login.isEmpty());
}
