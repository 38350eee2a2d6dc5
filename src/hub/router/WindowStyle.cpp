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
        QRect frame = form->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form->move(frame.topLeft());
    }
    if (!(form->windowFlags() & Qt::WindowStaysOnTopHint))
        setFlags(form, form->windowFlags() | Qt::Window | Qt::WindowStaysOnTopHint);
}

void applyBorder(QWidget *form, quint16 borderStyle)
{
    Qt::WindowFlags flags = form->windowFlags() | Qt::Window;
    flags &= ~(Qt::FramelessWindowHint | Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    bool fixedSize = false;
    switch (borderStyle) {
    case None: flags |= Qt::FramelessWindowHint; fixedSize = true; break;
    case Single: flags |= Qt::MSWindowsFixedSizeDialogHint; fixedSize = true; break;
    case Sizeable: break;
    case Dialog: flags |= Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; fixedSize = true; break;
    case ToolWindow: flags |= Qt::Tool; fixedSize = true; break;
    case SizeableToolWindow: flags |= Qt::Tool; break;
    default: return;
    }
    setFlags(form, flags);
    if (fixedSize) {
        form->setFixedSize(form->size());
    } else {
        form->setMinimumSize(0, 0);
        form->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void applyBorderIcons(QWidget *form, quint16 systemMenu, quint16 minimize, quint16 maximize)
{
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
