#include "platform/widgets/DialogOwner.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

bool canOwn(const QWidget *w)
{
    if (!w || !w->isWindow() || !w->isVisible() || w->isMinimized())
        return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::SplashScreen;
}

QWidget *shownWindow(const QWidget *besides)
{
    QWidget *any = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!canOwn(w) || w == besides)
            continue;
        if (w->windowFlags() & Qt::WindowStaysOnTopHint)
            return w;
        if (!any)
            any = w;
    }
    return any;
}

// Brings the dialog to the front each time it is shown.
class FrontOnShow : public QObject
{
public:
    explicit FrontOnShow(QWidget *dialog) : QObject(dialog)
    {
        setObjectName(name());
        dialog->installEventFilter(this);
    }
    static QString name() { return QStringLiteral("FrontOnShow"); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            // Once the platform window is up: activating it during the show
            // event itself is lost on some platforms.
            auto *dialog = static_cast<QWidget *>(watched);
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    if (dialog->isVisible()) {
                        dialog->raise();
                        dialog->activateWindow();
                    }
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }
};

// The window that raised a window being shown, never that window itself.
QWidget *raiserOf(const QWidget *shown)
{
    const auto owns = [shown](const QWidget *w) { return canOwn(w) && w != shown; };
    for (QWidget *w : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (owns(w))
            return w;
    if (QWidget *focus = QApplication::focusWidget(); focus && owns(focus->window()))
        return focus->window();
    return shownWindow(shown);
}

bool isDialog(const QWidget *w)
{
    return w->isWindow() && (w->windowType() == Qt::Dialog || w->windowType() == Qt::Sheet);
}

// The shown window whose platform window is handle.
QWidget *widgetOf(const QWindow *handle)
{
    if (!handle)
        return nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->windowHandle() == handle && w->isVisible())
            return w;
    return nullptr;
}

// Makes each dialog transient for the window that raised it as it shows:
// the show event comes before the window is mapped, when the window
// manager reads whom it belongs to. When the dialog closes, the keyboard
// goes back to that window, as a window manager gives it back; without
// one (or before it answers) no window would have the keyboard, and what
// the user types next after a picker would go nowhere.
class TransientForRaiser : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool dialog = watched->isWidgetType() && isDialog(static_cast<QWidget *>(watched));
        if (dialog && !event->spontaneous() && event->type() == QEvent::Show)
            bind(static_cast<QWidget *>(watched));
        else if (dialog && !event->spontaneous() && event->type() == QEvent::Hide)
            giveBack(static_cast<QWidget *>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    // Asked for as the dialog hides: a window shown after it (the next
    // picker the closing one hands on to) asks later and keeps the keyboard.
    static void giveBack(QWidget *dialog)
    {
        QWidget *owner = widgetOf(dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr);
        QWidget *active = QApplication::activeWindow();
        QWidget *modal = QApplication::activeModalWidget();
        const bool hadKeyboard = !active || active == dialog;
        if (owner && owner != dialog && hadKeyboard && (!modal || modal == owner))
            owner->activateWindow();
    }

    static void bind(QWidget *dialog)
    {
        QWindow *handle = dialog->windowHandle();
        const QWidget *raiser = raiserOf(dialog);
        QWindow *owner = raiser ? raiser->windowHandle() : nullptr;
        if (!handle || !owner)
            return;
        for (const QWindow *w = owner; w; w = w->transientParent())
            if (w == handle)
                return;   // the raiser hangs from this dialog already
        handle->setTransientParent(owner);
    }
};

} // namespace

QWidget *DialogOwner::raisingWindow()
{
    return raiserOf(nullptr);
}

void DialogOwner::install()
{
    static bool installed = false;
    if (installed || !qApp)
        return;
    installed = true;
    qApp->installEventFilter(new TransientForRaiser(qApp));
}

QWidget *DialogOwner::adopt(QDialog *dialog, QWidget *owner)
{
    QWidget *window = dialog->parentWidget() ? dialog->parentWidget()->window()
                                             : (owner ? owner->window() : raisingWindow());
    if (window == dialog)
        window = nullptr;
    Qt::WindowFlags flags = dialog->windowFlags() | Qt::Dialog;
    if (window && (window->windowFlags() & Qt::WindowStaysOnTopHint))
        flags |= Qt::WindowStaysOnTopHint;
    if (!dialog->parentWidget() && window)
        dialog->setParent(window, flags);
    else if (flags != dialog->windowFlags())
        dialog->setWindowFlags(flags);
    dialog->setWindowModality(Qt::ApplicationModal);
    if (!dialog->findChild<QObject *>(FrontOnShow::name(), Qt::FindDirectChildrenOnly))
        new FrontOnShow(dialog);
    return window;
}

void DialogOwner::centreOver(QWidget *dialog, const QWidget *owner)
{
    const QScreen *screen = owner && owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(owner && owner->isVisible() ? owner->frameGeometry().center() : area.center());
    // Kept on the screen: the top left corner wins where the dialog is the larger.
    frame.moveRight(qMin(frame.right(), area.right()));
    frame.moveBottom(qMin(frame.bottom(), area.bottom()));
    frame.moveLeft(qMax(frame.left(), area.left()));
    frame.moveTop(qMax(frame.top(), area.top()));
    dialog->move(frame.topLeft());
}
