/*
 * Restyles a form's window and reads texts from the menu action that sent a signal. The border and
 * button functions edit the form's current window flags and pass the result through setFlags, so
 * flags they do not deal with are kept. The two sender functions change nothing and accept a null
 * sender, for which qobject_cast answers null.
 */
#include "hub/router/WindowStyle.h"

#include <QAction>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace WindowStyle {

namespace {
const QString kFontFamily = QStringLiteral("Samim");
constexpr int kFontSize = 11;

void setFlags(QWidget *form, Qt::WindowFlags flags)
{
    // Read before setWindowFlags, because that call hides the form and the answer would be lost.
    const bool wasVisible = form->isVisible();
    form->setWindowFlags(flags);
    if (wasVisible)
        form->show();   // changing the flags hides a shown window
}
} // namespace

void applyCommonLook(QWidget *form)
{
    form->setFont(QFont(kFontFamily, kFontSize));
    if (QScreen *screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen()) {
        // The frame is centred, not the bare client area, since QWidget::move places the frame's
        // top-left corner.
        QRect frame = form->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form->move(frame.topLeft());
    }
    if (!(form->windowFlags() & Qt::WindowStaysOnTopHint))
        setFlags(form, form->windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
}

// The window's type is replaced whole: the type bits overlap (a tool
// window's include a window's), so clearing one type's bits from the flags
// would leave a form with a parent as a widget inside its parent.
void applyBorder(QWidget *form, quint16 borderStyle)
{
    // Hints outside the type bits survive, so a stay-on-top form stays so.
    Qt::WindowFlags hints = form->windowFlags() & ~Qt::WindowType_Mask;
    hints &= ~(Qt::FramelessWindowHint | Qt::MSWindowsFixedSizeDialogHint);
    Qt::WindowType type = Qt::Window;
    bool fixedSize = false;
    switch (borderStyle) {
    case None: hints |= Qt::FramelessWindowHint; fixedSize = true; break;
    case Single: hints |= Qt::MSWindowsFixedSizeDialogHint; fixedSize = true; break;
    case Sizeable: break;
    case Dialog: type = Qt::Dialog; hints |= Qt::MSWindowsFixedSizeDialogHint; fixedSize = true; break;
    case ToolWindow: type = Qt::Tool; fixedSize = true; break;
    case SizeableToolWindow: type = Qt::Tool; break;
    default: return;
    }
    setFlags(form, hints | type);
    if (fixedSize) {
        // Locks the form at its present size, so a resize must come before this; the other branch
        // lifts the limits an earlier fixed border left.
        form->setFixedSize(form->size());
    } else {
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void applyBorderIcons(QWidget *form, quint16 systemMenu, quint16 minimize, quint16 maximize)
{
    // CustomizeWindowHint turns off the default title-bar hints, so the buttons are chosen one by
    // one below.
    Qt::WindowFlags flags = form->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
               | Qt::WindowCloseButtonHint);
    if (systemMenu == 1)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimize == 1)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximize == 1)
        flags |= Qt::WindowMaximizeButtonHint;
    setFlags(form, flags);
}

QString senderCaption(const QObject *sender)
{
    const auto *item = qobject_cast<const QAction *>(sender);
    if (!item)
        return QString();
    QString caption = item->text();
    // A doubled ampersand stands for a literal one, so it is parked as \x01 while the single
    // shortcut marks are removed: "&Save && Close" becomes "Save & Close".
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(QLatin1Char('&'));
    caption.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return caption;
}

QString menuItemName(const QObject *sender)
{
    const auto *item = qobject_cast<const QAction *>(sender);
    return item ? item->objectName() : QString();
}

} // namespace WindowStyle
