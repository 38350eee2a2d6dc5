/*
 * Builds a message dialog from a request and places its parts by hand, without layouts. The
 * constructor makes the icon, the scrolling text and one button for each set bit, but gives the
 * dialog no final size: fitToContent has to follow, once callers have made their changes. It
 * measures message and buttons, fixes the size and has placeChildren set the three parts. A click
 * ends the dialog with the modal result from the button table, which returnedCode translates into
 * the answer code; keys reach the same path by clicking a button.
 */
#include "platform/widgets/TMsgDlgForm.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// A row's index is at once the button's bit in the request, its slot in Btns and the number its
// click hands to onButtonClicked, so rows cannot be reordered on their own.
struct ButtonKind
{
    const char *objectName;
    const char *persianCaption;
    const char *latinCaption;
    int modalResult;
    bool cancels; // pressed by Esc
};

// Indexed in the dialog's own button order, which is also the bit order of
// the button set.
constexpr std::array<ButtonKind, MsgDlgButtons::Count> kButtons{{
    {"Btn_Yes", "&بله", "&Yes", mrYes, false},
    {"Btn_Ok", "ادامه", "OK", mrOk, false},
    {"Btn_No", "&خير", "&No", mrNo, true},
    {"Btn_Cancel", "انصراف", "Cancel", mrCancel, true},
    {"Btn_Abort", "&پایان", "&Abort", mrAbort, true},
    {"Btn_Retry", "&تلاش دوباره", "&Retry", mrRetry, false},
    {"Btn_Ignore", "&چشم پوشي", "&Ignore", mrIgnore, true},
    {"Btn_All", "&همه", "&All", mrAll, false},
    {"Btn_NoToAll", "همگي &خير", "N&o to All", mrNoToAll, true},
    {"Btn_YesToAll", "همگي &بله", "Yes to &All", mrYesToAll, false},
    {"Btn_Print", "&چاپ", "&Print", mrNone, false},
}};

struct DlgKind
{
    const char *persianTitle;
    const char *latinTitle;
    QStyle::StandardPixmap icon;
    // When false, the icon field is only a filler that buildIcon never asks the style for.
    bool hasIcon;
};

constexpr std::array<DlgKind, 5> kKinds{{
    {"هشدار", "Warning", QStyle::SP_MessageBoxWarning, true},
    {"خطا", "Error", QStyle::SP_MessageBoxCritical, true},
    {"آگاهی", "Information", QStyle::SP_MessageBoxInformation, true},
    {"تاييد", "Confirm", QStyle::SP_MessageBoxQuestion, true},
    {"", "", QStyle::SP_CustomBase, false},
}};

const DlgKind &kindOf(int dlgType)
{
    // A type outside the table, such as 7 or -1, is treated as mtCustom instead of indexing past
    // the end.
    const bool known = dlgType >= 0 && dlgType < int(kKinds.size());
    return kKinds[known ? dlgType : mtCustom];
}

constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
// From one button's left edge to the next: 75 of width and a gap of 8.
constexpr int kButtonStep = 83;
constexpr int kIconSize = 32;
// What the window frame and title bar take around the dialog's client area.
constexpr int kFrameWidth = 16;
constexpr int kFrameHeight = 48;

} // namespace

// The window hints ask for a title only, which leaves the title bar without a close button.
TMsgDlgForm::TMsgDlgForm(const Request &request, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_message(request.text),
      m_rightToLeft(request.rightToLeft)
{
    setFont(QFont(QStringLiteral("Samim"), 11));
    setLayoutDirection(m_rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);

    const DlgKind &kind = kindOf(request.dlgType);
    // The request's own caption is used only right to left; left to right the title comes from the
    // table.
    if (m_rightToLeft)
        setWindowTitle(request.caption.isEmpty() ? QString::fromUtf8(kind.persianTitle) : request.caption);
    else
        setWindowTitle(QString::fromUtf8(kind.latinTitle));

    buildIcon(request.dlgType);
    buildText();
    buildButtons(request);
}

void TMsgDlgForm::buildIcon(int dlgType)
{
    Img = new QLabel(this);
    Img->setObjectName(QStringLiteral("Img"));
    Img->resize(kIconSize, kIconSize);
    const DlgKind &kind = kindOf(dlgType);
    // Without an icon the label stays empty, yet placeChildren still keeps its place beside the
    // text.
    if (kind.hasIcon)
        Img->setPixmap(style()->standardIcon(kind.icon).pixmap(kIconSize, kIconSize));
}

void TMsgDlgForm::buildText()
{
    TxtScroll = new QScrollArea(this);
    TxtScroll->setObjectName(QStringLiteral("TxtScroll"));
    TxtScroll->setFrameShape(QFrame::NoFrame);
    TxtScroll->setWidgetResizable(true);
    TxtScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TxtScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    TxtScroll->viewport()->setAutoFillBackground(false);
    TxtScroll->setFocusPolicy(Qt::NoFocus);   // the keys stay with the buttons
    Txt = new QLabel;
    Txt->setObjectName(QStringLiteral("Txt"));
    Txt->setTextFormat(Qt::PlainText);
    Txt->setWordWrap(true);
    Txt->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Txt->setAlignment(Qt::AlignLeft | Qt::AlignTop); // mirrored to the right when right to left
    // Only the shown copy is changed, since fitToContent counts the carriage returns of m_message
    // and the clipboard gets it as given. The pair is replaced first; otherwise each CR LF would
    // show as two line breaks.
    QString shown = m_message;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Txt->setText(shown);
    // The scroll area takes ownership of the label, which was made without a parent.
    TxtScroll->setWidget(Txt);
}

void TMsgDlgForm::buildButtons(const Request &request)
{
    BtnHolder = new QWidget(this);
    BtnHolder->setObjectName(QStringLiteral("BtnHolder"));

    // Counted ahead because the right-to-left places are reckoned from the total.
    int count = 0;
    for (int i = 0; i < MsgDlgButtons::Count; ++i)
        count += (request.buttons >> i) & 1u;

    int ordinal = 0;
    for (int index = 0; index < MsgDlgButtons::Count; ++index) {
        if (!((request.buttons >> index) & 1u))
            continue;
        ++ordinal;
        auto *button = new QPushButton(captionFor(index, ordinal, request), BtnHolder);
        button->setObjectName(QString::fromLatin1(kButtons[index].objectName));
        button->setCursor(Qt::PointingHandCursor);
        // With no default button, Enter acts only on the button that has the focus, through
        // keyPressEvent.
        button->setAutoDefault(false);
        button->setDefault(false);
        // Right to left the first button stands rightmost: of three, ordinals 1, 2 and 3 take
        // slots 2, 1 and 0, at x 166, 83 and 0.
        const int slot = m_rightToLeft ? count - ordinal : ordinal - 1;
        button->setGeometry(slot * kButtonStep, 0, kButtonWidth, kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, index] { onButtonClicked(index); });
        if (ordinal == request.focusedButton)
            button->setFocus();
        Btns[index] = button;
    }
    // buttonsWidth counts the filled entries of Btns, so this has to follow the loop.
    BtnHolder->resize(buttonsWidth(), kButtonHeight);
}

// Own captions go by the position among the shown buttons, not by the kind of button, and only
// right to left. Once firstCaption is given the table is left aside altogether: a third button
// stays blank, and so does the second when secondCaption is empty.
QString TMsgDlgForm::captionFor(int index, int ordinal, const Request &request) const
{
    if (!m_rightToLeft)
        return QString::fromUtf8(kButtons[index].latinCaption);
    if (request.firstCaption.isEmpty())
        return QString::fromUtf8(kButtons[index].persianCaption);
    if (ordinal == 1)
        return request.firstCaption;
    if (ordinal == 2)
        return request.secondCaption;
    return {};
}

int TMsgDlgForm::shownButtonCount() const
{
    return int(std::count_if(Btns.begin(), Btns.end(), [](QPushButton *b) { return b != nullptr; }));
}

int TMsgDlgForm::buttonsWidth() const
{
    const int count = shownButtonCount();
    // Gaps lie only between buttons: three take 3 * 75 + 2 * 8 = 241 pixels.
    return count == 0 ? 0 : count * kButtonWidth + (count - 1) * (kButtonStep - kButtonWidth);
}

void TMsgDlgForm::fitToContent()
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &line : m_message.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        widest = std::max(widest, metrics.horizontalAdvance(line));

    // Only carriage returns make lines for the height, as the message texts
    // across the program are written with them.
    const int lines = int(m_message.count(QLatin1Char('\r'))) + 1;
    // placeChildren gives the text 56 less than the width and 57 less than the height, so 64 and
    // 61 leave a little to spare. A widest line of 200 over three buttons gives max(264, 257) =
    // 264, with 208 for the text.
    int width = std::max(widest + 64, buttonsWidth() + 16);
    int height = lines * (metrics.ascent() + metrics.descent()) + 61;

    // Never wider or taller than the screen's free area: a wide text wraps,
    // and what is still too tall scrolls inside the text's place.
    const QRect area = availableArea();
    // The button row outranks the screen: the limit never falls below what the buttons need.
    const int maxWidth = std::max(buttonsWidth() + 16, area.width() - kFrameWidth);
    if (width > maxWidth) {
        width = maxWidth;
        // The height is measured again at the width the text really gets, as wrapping adds lines;
        // the earlier estimate stands if it is larger.
        height = std::max(height, Txt->heightForWidth(width - 56) + 57);
    }
    // An area 728 high allows 680. The floor of 91 still leaves 34 pixels for the text on a very
    // low screen.
    height = std::min(height, std::max(91, area.height() - kFrameHeight));
    setFixedSize(width, height);
    // Called directly because a dialog not yet shown gets its resize event only later, and none
    // comes when the size did not change.
    placeChildren();

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
}

QRect TMsgDlgForm::availableArea() const
{
    if (const QScreen *shown = screen())
        return shown->availableGeometry();
    if (const QScreen *primary = QGuiApplication::primaryScreen())
        return primary->availableGeometry();
    return QRect(0, 0, 1366, 768);
}

void TMsgDlgForm::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    placeChildren();
}

// The children follow the dialog's edges: the icon its top corner on the
// reading side, the text all four edges, the buttons the bottom edge.
void TMsgDlgForm::placeChildren()
{
    const int w = width();
    const int h = height();
    // The parts are checked for null since a resize event may arrive before they are built.
    if (Img)
        Img->move(m_rightToLeft ? w - 40 : 8, 8);
    // The icon side takes 8 + 32 + 8 = 48 and the other side 8. In a right-to-left dialog 300
    // wide, the icon starts at 260 and the text covers 8 to 252.
    if (TxtScroll)
        TxtScroll->setGeometry(m_rightToLeft ? 8 : 48, 8, std::max(0, w - 56), std::max(0, h - 57));
    if (BtnHolder)
        BtnHolder->move((w - BtnHolder->width()) / 2, h - 36);
}

void TMsgDlgForm::onButtonClicked(int index)
{
    // Printing is no answer, so the dialog stays open for one of the other buttons.
    if (index == MsgDlgButtons::PrintIndex) {
        printWindow();
        return;
    }
    done(kButtons[index].modalResult);
}

int TMsgDlgForm::returnedCode(int modalResult)
{
    switch (modalResult) {
    case mrYes: return mbYes;
    case mrNo: return mbNo;
    case mrOk: return mbOK;
    case mrAbort: return mbAbort;
    case mrRetry: return mbRetry;
    case mrIgnore: return mbIgnore;
    case mrAll: return mbAll;
    case mrNoToAll: return mbNoToAll;
    case mrYesToAll: return mbYesToAll;
    default: return mbCancel;
    }
}

void TMsgDlgForm::keyPressEvent(QKeyEvent *event)
{
    // Enter on the numeric keypad carries the keypad modifier; left in, it would be passed on
    // below as a modified key.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (event->key() == Qt::Key_C && mods == Qt::ControlModifier) {
        copyToClipboard();
        return;
    }
    if (mods != Qt::NoModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Escape:
        // Only a cancel button answers Esc; without one the dialog stays.
        pressCancelButton();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter with the focus anywhere but on one of the holder's buttons is swallowed and does
        // nothing.
        if (auto *button = qobject_cast<QPushButton *>(focusWidget()); button && button->parent() == BtnHolder)
            button->click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

// Takes the first shown button marked as cancelling, in table order: with Yes, No and Cancel
// shown, Esc answers No. Clicking it gives the same result as the mouse would.
bool TMsgDlgForm::pressCancelButton()
{
    for (int index = 0; index < MsgDlgButtons::Count; ++index) {
        if (Btns[index] && kButtons[index].cancels) {
            Btns[index]->click();
            return true;
        }
    }
    return false;
}

QString TMsgDlgForm::clipboardText() const
{
    const QString crlf = QStringLiteral("\r\n");
    const QString divider = QString(27, QLatin1Char('-')) + crlf;
    QString captions;
    // Captions follow the table order, not the order on screen, and lose the ampersand that marks
    // their shortcut key.
    for (QPushButton *button : Btns) {
        if (button)
            captions += button->text().remove(QLatin1Char('&')) + QStringLiteral("   ");
    }
    return divider + windowTitle() + crlf + divider + m_message + crlf + divider + captions + crlf + divider;
}

void TMsgDlgForm::copyToClipboard()
{
    QApplication::beep();
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->setText(clipboardText());
}

void TMsgDlgForm::printWindow()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Taken after the print dialog has been accepted, as a picture of the dialog in its current
    // state.
    const QPixmap shot = grab();
    QPainter painter(&printer);
    const QRect page = painter.viewport();
    // Scaled to the page with its proportions kept: a 300 by 150 picture on a 3000 by 4000 page
    // becomes 3000 by 1500.
    const QSize fitted = shot.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.drawPixmap(QRect(page.topLeft(), fitted), shot);
}
