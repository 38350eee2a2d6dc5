/*
 * Checks the message dialog's buttons, titles, result codes, geometry and clipboard text in both
 * reading directions. Tests of the blocking call create a MsgDlgAnswerer first; its timer fires
 * inside the dialog's event loop, records what is shown and then acts on it. Tests of layout and
 * copying build a TMsgDlgForm from a Request instead and read its controls without blocking,
 * calling fitToContent() before they measure sizes.
 */
#include "platform/widgets/FAMessageDlg.h"
#include "platform/widgets/MsgDlgAnswerer.h"
#include "platform/widgets/TMsgDlgForm.h"
#include "support/QtPrinters.h"

#include <QClipboard>
#include <QFontMetrics>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace {

// One expected button. index is its bit position in the button set, code the result of pressing
// it, and escPresses tells whether Escape works as a click on it when it stands alone.
struct ButtonRow
{
    int index;
    const char *name;
    const char *persian;
    const char *latin;
    int code;
    bool escPresses;
};

// The ampersand marks the shortcut letter and is part of the text compared. A button's bit is 1
// shifted by its index, so Btn_Cancel with index 3 is requested as 8.
const ButtonRow kRows[] = {
    {0, "Btn_Yes", "&بله", "&Yes", mbYes, false},
    {1, "Btn_Ok", "ادامه", "OK", mbOK, false},
    {2, "Btn_No", "&خير", "&No", mbNo, true},
    {3, "Btn_Cancel", "انصراف", "Cancel", mbCancel, true},
    {4, "Btn_Abort", "&پایان", "&Abort", mbAbort, true},
    {5, "Btn_Retry", "&تلاش دوباره", "&Retry", mbRetry, false},
    {6, "Btn_Ignore", "&چشم پوشي", "&Ignore", mbIgnore, true},
    {7, "Btn_All", "&همه", "&All", mbAll, false},
    {8, "Btn_NoToAll", "همگي &خير", "N&o to All", mbNoToAll, true},
    {9, "Btn_YesToAll", "همگي &بله", "Yes to &All", mbYesToAll, false},
};

// Shortens the blocking call for the tests that leave the seventh argument at 0. It returns only
// once the dialog is closed, so an answerer must be waiting.
int show(const QString &text, quint16 buttons, bool rightToLeft = true, int dlgType = mtCustom,
         const QString &caption = {}, const QString &first = {}, const QString &second = {})
{
    return FAMessageDlgShow(text, caption, first, second, dlgType, buttons, 0, rightToLeft, false);
}

QString u8(const char *s) { return QString::fromUtf8(s); }

} // namespace

TEST(TMsgDlgForm, EachButtonHasItsCaptionNameCodeAndEscRole)
{
    for (const ButtonRow &row : kRows) {
        SCOPED_TRACE(row.name);
        // Requests this button alone, so the caption and name lists must hold exactly one entry.
        const quint16 bit = quint16(1u << row.index);

        // The answerer's timer starts on construction, so it has to be made just before the call
        // it answers. It fires once, which is why the earlier answerers still in scope do not
        // touch the later boxes.
        MsgDlgAnswerer pressed(MsgDlgAnswerer::press(QString::fromLatin1(row.name)));
        EXPECT_EQ(show(QStringLiteral("متن"), bit), row.code);
        EXPECT_EQ(pressed.seen.captions, QStringList{u8(row.persian)});
        EXPECT_EQ(pressed.seen.names, QStringList{QString::fromLatin1(row.name)});

        MsgDlgAnswerer latin(MsgDlgAnswerer::press(QString::fromLatin1(row.name)));
        EXPECT_EQ(show(QStringLiteral("text"), bit, false), row.code);
        EXPECT_EQ(latin.seen.captions, QStringList{u8(row.latin)});
        EXPECT_EQ(latin.seen.direction, Qt::LeftToRight);

        MsgDlgAnswerer esc(MsgDlgAnswerer::key(Qt::Key_Escape));
        const int code = show(QStringLiteral("متن"), bit);
        EXPECT_EQ(esc.seen.stillOpen, !row.escPresses);
        // When Escape does nothing, the answerer itself closes the box with mrNone, so the code
        // then says nothing about the button.
        if (row.escPresses) {
            EXPECT_EQ(code, row.code);
        }
    }
}

TEST(TMsgDlgForm, PrintButtonNeitherClosesNorAnswersEsc)
{
    // Neither Ok nor Print takes Escape, so the box is still open after the key. The result of
    // show() is ignored because the answerer ends the box.
    MsgDlgAnswerer esc(MsgDlgAnswerer::key(Qt::Key_Escape));
    show(QStringLiteral("متن"), MsgDlgButtons::Ok | MsgDlgButtons::Print);
    EXPECT_TRUE(esc.seen.stillOpen);
    EXPECT_EQ(esc.seen.captions, (QStringList{u8("ادامه"), u8("&چاپ")}));
    EXPECT_EQ(esc.seen.names, (QStringList{QStringLiteral("Btn_Ok"), QStringLiteral("Btn_Print")}));
}

TEST(TMsgDlgForm, ClosingTheWindowAnswersCancel)
{
    MsgDlgAnswerer closer(MsgDlgAnswerer::closeWindow());
    // Only Ok is shown, yet closing the window gives mbCancel. stillOpen being false proves that
    // the close itself ended the dialog.
    EXPECT_EQ(show(QStringLiteral("متن"), MsgDlgButtons::Ok), mbCancel);
    EXPECT_FALSE(closer.seen.stillOpen);
}

TEST(TMsgDlgForm, EnterPressesTheFocusedButton)
{
    MsgDlgAnswerer enter(MsgDlgAnswerer::key(Qt::Key_Return));
    // The 2 puts the focus on Btn_No although Ok is also shown; Return must then press the focused
    // button.
    const int code = FAMessageDlgShow(QStringLiteral("متن"), {}, {}, {}, mtConfirmation,
                                      MsgDlgButtons::Ok | MsgDlgButtons::No, 2, true, false);
    EXPECT_EQ(enter.seen.focused, QStringLiteral("Btn_No"));
    EXPECT_EQ(code, mbNo);
}

TEST(TMsgDlgForm, CallerCaptionsGoToTheFirstTwoShownButtonsAndFirstStandsRight)
{
    TMsgDlgForm::Request request;
    request.text = QStringLiteral("متن");
    request.firstCaption = QStringLiteral("یک");
    request.secondCaption = QStringLiteral("دو");
    request.buttons = MsgDlgButtons::Yes | MsgDlgButtons::Ok | MsgDlgButtons::No;
    TMsgDlgForm dlg(request);
    dlg.fitToContent();

    EXPECT_EQ(dlg.Btns[0]->text(), QStringLiteral("یک"));
    EXPECT_EQ(dlg.Btns[1]->text(), QStringLiteral("دو"));
    // Once the caller supplies captions, a third button gets no text of its own, not even its
    // usual one.
    EXPECT_EQ(dlg.Btns[2]->text(), QString());
    EXPECT_GT(dlg.Btns[0]->x(), dlg.Btns[1]->x());
    EXPECT_GT(dlg.Btns[1]->x(), dlg.Btns[2]->x());
    // A slot whose button was not requested stays null, so code that walks Btns has to test each
    // entry.
    EXPECT_EQ(dlg.Btns[3], nullptr);

    request.rightToLeft = false; // left to right ignores the caller's captions and order
    TMsgDlgForm latin(request);
    EXPECT_EQ(latin.Btns[0]->text(), QStringLiteral("&Yes"));
    EXPECT_LT(latin.Btns[0]->x(), latin.Btns[1]->x());
}

TEST(TMsgDlgForm, TitleComesFromCaptionOrKind)
{
    // A given caption is trimmed and wins over the kind's own title, but only right to left:
    // mtError with a caption still reads "Error" left to right. mtCustom has neither a title nor
    // an icon.
    struct Row { int type; const char *caption; bool rtl; const char *title; bool icon; };
    const Row rows[] = {
        {mtWarning, "", true, "هشدار", true},
        {mtError, "", true, "خطا", true},
        {mtInformation, "", true, "آگاهی", true},
        {mtConfirmation, "", true, "تاييد", true},
        {mtCustom, "", true, "", false},
        {mtWarning, "  عنوان  ", true, "عنوان", true},
        {mtError, "عنوان", false, "Error", true},
        {mtInformation, "", false, "Information", true},
        {mtConfirmation, "", false, "Confirm", true},
        {mtWarning, "", false, "Warning", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.title);
        MsgDlgAnswerer answer(MsgDlgAnswerer::press(QStringLiteral("Btn_Ok")));
        show(QStringLiteral("متن"), MsgDlgButtons::Ok, row.rtl, row.type, u8(row.caption));
        EXPECT_EQ(answer.seen.title, u8(row.title));
        EXPECT_EQ(answer.seen.hasIcon, row.icon);
        EXPECT_EQ(answer.seen.direction, row.rtl ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

TEST(TMsgDlgForm, SizeFollowsTextLinesAndButtons)
{
    // widest is the line that sets the width and lines the count that sets the height. They are
    // separate because a lone LF splits the text for measuring the width but does not add to the
    // height.
    struct Row { const char *what; QString text; quint16 buttons; QString widest; int lines; };
    const QString longLine(40, QLatin1Char('W'));
    const Row rows[] = {
        {"three CR lines", QStringLiteral("یک\rدو\rسه"), MsgDlgButtons::Ok, QStringLiteral("یک"), 3},
        {"CRLF counts once", QStringLiteral("یک\r\nدو"), MsgDlgButtons::Ok, QStringLiteral("یک"), 2},
        {"short text, one button", QStringLiteral("a"), MsgDlgButtons::Ok, QStringLiteral("a"), 1},
        {"long single line", longLine, MsgDlgButtons::Ok, longLine, 1},
        {"LF splits width only", QStringLiteral("a\n") + longLine, MsgDlgButtons::Ok, longLine, 1},
        {"five buttons", QStringLiteral("a"), quint16(0x1F), QStringLiteral("a"), 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        TMsgDlgForm::Request request;
        request.text = row.text;
        request.buttons = row.buttons;
        TMsgDlgForm dlg(request);
        dlg.fitToContent();

        const QFontMetrics metrics(dlg.font());
        const int count = qPopulationCount(row.buttons);
        // Buttons are 75 wide with gaps of 8. The five bits of 0x1F give 5 * 75 + 4 * 8 = 407, so
        // that dialog is at least 423 wide.
        const int buttons = count * 75 + (count - 1) * 8;
        EXPECT_EQ(dlg.width(), std::max(metrics.horizontalAdvance(row.widest) + 64, buttons + 16));
        EXPECT_EQ(dlg.height(), row.lines * (metrics.ascent() + metrics.descent()) + 61);
        // The smallest width comes from a single button: 75 + 16 = 91.
        EXPECT_GE(dlg.width(), 91);

        EXPECT_EQ(dlg.Img->geometry(), QRect(dlg.width() - 40, 8, 32, 32));
        // The text starts at 8 and ends 48 before the right edge, which leaves a gap of 8 to the
        // icon at 40.
        EXPECT_EQ(dlg.TxtScroll->geometry(), QRect(8, 8, dlg.width() - 56, dlg.height() - 57));
        EXPECT_EQ(dlg.BtnHolder->geometry(),
                  QRect((dlg.width() - buttons) / 2, dlg.height() - 36, buttons, 25));
    }
}

// The error reporter's box carries the engine's whole message: wider and
// taller than any screen, it still fits the free area with its buttons in
// reach, the text wrapped and scrolling inside.
TEST(TMsgDlgForm, ATextLargerThanTheScreenWrapsAndScrollsInsideTheBox)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QString technical;
    for (int i = 0; i < 60; ++i)
        technical += QStringLiteral("ERROR: duplicate key value violates unique constraint \"ux_mainacc_code\" ");
    // The repeated sentence makes one very wide line, and the forty CRs add height, so both
    // directions overflow.
    const QString text = QStringLiteral("خطا در دریافت داده ها\rمتن پیام خطا:  ") + technical + QString(40, QLatin1Char('\r'));

    TMsgDlgForm::Request request;
    request.text = text;
    request.buttons = MsgDlgButtons::Ok;
    TMsgDlgForm dlg(request);
    dlg.fitToContent();
    // The dialog has to be shown first, since isVisible() on the scroll bar is false while its
    // window is hidden.
    dlg.show();
    QApplication::processEvents();

    EXPECT_LE(dlg.width(), area.width());
    EXPECT_LE(dlg.height(), area.height());
    EXPECT_TRUE(dlg.rect().contains(dlg.BtnHolder->geometry()));
    // The label shows each CR as an LF. The copy is needed because replace() changes the string it
    // is called on.
    EXPECT_EQ(dlg.Txt->text(), QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_TRUE(dlg.Txt->wordWrap());
    EXPECT_LE(dlg.Txt->width(), dlg.TxtScroll->viewport()->width());
    EXPECT_TRUE(dlg.TxtScroll->verticalScrollBar()->isVisible());
    EXPECT_GT(dlg.TxtScroll->verticalScrollBar()->maximum(), 0);
}

TEST(TMsgDlgForm, LeftToRightPutsIconAndTextOnTheLeft)
{
    TMsgDlgForm::Request request;
    request.text = QStringLiteral("text");
    request.buttons = MsgDlgButtons::Ok;
    request.rightToLeft = false;
    TMsgDlgForm dlg(request);
    dlg.fitToContent();
    EXPECT_EQ(dlg.Img->pos(), QPoint(8, 8));
    // The mirror image of the other direction: the icon takes 8 to 40, and after a gap of 8 the
    // text begins at 48.
    EXPECT_EQ(dlg.TxtScroll->pos(), QPoint(48, 8));
    EXPECT_EQ(dlg.font().family(), QStringLiteral("Samim"));
    EXPECT_EQ(dlg.font().pointSize(), 11);
}

TEST(TMsgDlgForm, CtrlCAloneCopiesTheDialog)
{
    TMsgDlgForm::Request request;
    request.text = QStringLiteral("خط یک\rخط دو");
    request.caption = QStringLiteral("پیام");
    request.buttons = MsgDlgButtons::Ok | MsgDlgButtons::No;
    TMsgDlgForm dlg(request);

    // The copied text has title, message and captions between lines of 27 dashes. The CR inside
    // the message stays as it was given, the ampersands are removed from the captions, and three
    // spaces follow each caption.
    const QString divider = QString(27, QLatin1Char('-')) + QStringLiteral("\r\n");
    const QString expected = divider + QStringLiteral("پیام\r\n") + divider
                             + QStringLiteral("خط یک\rخط دو\r\n") + divider
                             + QStringLiteral("ادامه   خير   \r\n") + divider;

    struct Row { Qt::KeyboardModifiers mods; bool copies; };
    const Row rows[] = {
        {Qt::ControlModifier, true},
        {Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::AltModifier, false},
        {Qt::NoModifier, false},
    };
    for (const Row &row : rows) {
        // Emptied before each key press, so text left by the Ctrl+C row cannot pass for a copy
        // made by a later one.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(&dlg, Qt::Key_C, row.mods);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), row.copies ? expected : QString());
    }
}
