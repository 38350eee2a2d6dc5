/*
 * Brings top-level windows inside the screen area they may use, title bar and borders included.
 * One shared event filter, set on the application or on a single window, answers a show event with
 * fit, at once and again through the event queue. fit takes the room from workArea and
 * frameMargins, lets scrollBody wrap content whose minimum is too large, then cuts the size and
 * shifts the position. The bar that windows keep below is shared state, read on each call of
 * workArea.
 */
#include "platform/widgets/ScreenFit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QGuiApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

namespace {

// The name by which a later scrollBody call finds the scroll area already in place, so that
// fitting a window on every show does not nest one in another.
const QString kScrollBody = QStringLiteral("ScrollBody");
// Left, top, right, bottom: an area of 1366 by 728 leaves 1354 by 690 for the client area.
const QMargins kAssumedFrame(6, 32, 6, 6);

bool fitsWindowKind(const QWidget *w)
{
    // Child widgets send show events through an application-wide filter too; only windows are
    // fitted.
    if (!w->isWindow())
        return false;
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
        return false;
    default:
        return true;
    }
}

bool holdsPushButton(QLayoutItem *item)
{
    // A panel counts when a push button lies at any depth inside it; a spacer is neither widget
    // nor layout and ends the count of button rows.
    if (QWidget *w = item->widget())
        return qobject_cast<QPushButton *>(w) || w->findChild<QPushButton *>();
    if (QLayout *l = item->layout()) {
        for (int i = 0; i < l->count(); ++i)
            if (holdsPushButton(l->itemAt(i)))
                return true;
    }
    return false;
}

// The rows at the foot of the layout that carry push buttons.
int trailingButtonRows(QBoxLayout *box)
{
    int rows = 0;
    // Item 0 is never counted, so a layout whose items all hold buttons still leaves one item for
    // the body.
    for (int i = box->count() - 1; i > 0 && holdsPushButton(box->itemAt(i)); --i)
        ++rows;
    return rows;
}

void moveItem(QLayoutItem *item, int stretch, QBoxLayout *to)
{
    if (QWidget *w = item->widget()) {
        const Qt::Alignment alignment = item->alignment();
        // An item taken out of a layout belongs to the taker. Deleting it leaves the widget alive,
        // but the alignment is lost with it and has to be read before.
        delete item;
        to->addWidget(w, stretch, alignment);
    } else if (QLayout *l = item->layout()) {
        // A layout can be added to another one only while it has no parent.
        l->setParent(nullptr);
        to->addLayout(l, stretch);
    } else {
        to->addItem(item);
    }
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QPointer<QWidget> &barAbove()
{
    // The guarded pointer turns null when the bar is destroyed, and workArea then gives the whole
    // area again.
    static QPointer<QWidget> bar;
    return bar;
}

bool exceeds(const QSize &size, const QSize &room)
{
    return size.width() > room.width() || size.height() > room.height();
}

} // namespace

ScreenFit *ScreenFit::instance()
{
    static ScreenFit *filter = nullptr;
    // Without an application object there is no filter yet; a later call tries again.
    if (!filter && qApp)
        filter = new ScreenFit(qApp);
    return filter;
}

void ScreenFit::install()
{
    static bool installed = false;
    if (installed || !instance())
        return;
    installed = true;
    qApp->installEventFilter(instance());
}

void ScreenFit::watch(QWidget *window)
{
    if (instance())
        window->installEventFilter(instance());
}

bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        if (fitsWindowKind(widget)) {
            fit(widget);
            // A form that fills itself as it shows (its settings, its rows)
            // may have grown past the area by then: fitted again after.
            QMetaObject::invokeMethod(
                widget,
                [widget] {
                    // The widget is also the context of the queued call, so a window destroyed
                    // meanwhile drops the call, and one hidden meanwhile is left as it is.
                    if (widget->isVisible())
                        fit(widget);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::keepBelow(QWidget *bar)
{
    barAbove() = bar;
}

QRect ScreenFit::workArea(const QWidget *window)
{
    QRect area = availableArea(window);
    const QWidget *bar = barAbove();
    if (!bar || !bar->isVisible() || bar->window() == window || bar->window()->isMinimized()
        || bar->screen() != window->screen())
        return area;
    // A bar low on the screen (its window moved down) leaves the area whole.
    const int below = bar->mapToGlobal(QPoint(0, bar->height())).y();
    // In an area from y 0 to 727 the centre is 363: a bar ending at 60 moves the top down to 60,
    // one ending at 500 changes nothing.
    if (below > area.top() && below < area.center().y())
        area.setTop(below);
    return area;
}

void ScreenFit::cutAndCentre(QWidget *window)
{
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    // The size is cut first, since the centring below takes half of the new size.
    window->resize(window->size().boundedTo(area.size()));
    window->move(area.center() - window->rect().center());
}

QMargins ScreenFit::frameMargins(const QWidget *window)
{
    if (window->windowFlags() & Qt::FramelessWindowHint)
        return {};
    const QWindow *handle = window->windowHandle();
    const QMargins known = handle ? handle->frameMargins() : QMargins();
    return known.isNull() ? kAssumedFrame : known;
}

bool ScreenFit::scrollBody(QWidget *container)
{
    auto *box = qobject_cast<QBoxLayout *>(container->layout());
    if (!box)
        return false;
    for (int i = 0; i < box->count(); ++i)
        if (QWidget *w = box->itemAt(i)->widget(); w && w->objectName() == kScrollBody)
            return true;
    const int bodyItems = box->count() - trailingButtonRows(box);
    if (bodyItems <= 0)
        return false;

    auto *body = new QWidget;
    body->setObjectName(kScrollBody + QStringLiteral("Content"));
    auto *bodyLayout = new QBoxLayout(box->direction(), body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(box->spacing());
    for (int i = 0; i < bodyItems; ++i) {
        // Taking item 0 moves the others down, so index 0 is right each time. The stretch belongs
        // to the place in the old layout and must be read before the item leaves it.
        const int stretch = box->stretch(0);
        moveItem(box->takeAt(0), stretch, bodyLayout);
    }
    auto *scroll = new QScrollArea(container);
    scroll->setObjectName(kScrollBody);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(body);
    box->insertWidget(0, scroll, 1);
    // Children added to a parent that is already visible stay hidden until they are shown
    // themselves.
    if (container->isVisible()) {
        body->show();
        scroll->show();
    }
    // Lays out now instead of at a later event, so that fit goes on with the sizes of the new
    // arrangement.
    box->activate();
    return true;
}

void ScreenFit::fit(QWidget *window)
{
    const QRect area = workArea(window);
    if (area.isEmpty())
        return;
    const QMargins frame = frameMargins(window);
    const QSize room = area.size().shrunkBy(frame);
    if (!qobject_cast<QMainWindow *>(window) && exceeds(window->minimumSizeHint().expandedTo(window->minimumSize()), room))
        scrollBody(window);

    // A fixed size has to be lowered in both limits at once; with only the minimum cut, the window
    // would become resizable.
    const bool fixedSize = window->minimumSize() == window->maximumSize();
    if (fixedSize && exceeds(window->minimumSize(), room))
        window->setFixedSize(window->minimumSize().boundedTo(room));
    else if (exceeds(window->minimumSize(), room))
        window->setMinimumSize(window->minimumSize().boundedTo(room));
    // Comes after the minimum is lowered, because resize does not go below the minimum size.
    if (exceeds(window->size(), room))
        window->resize(window->size().boundedTo(room));

    // Inside the area, title bar included. The client area is placed, not
    // the frame: until the window manager has drawn the frame Qt knows none,
    // and a window moved to the frame's corner would have its client area
    // there, with the title bar above the screen.
    QRect outer = window->geometry().marginsAdded(frame);
    // Right and bottom go first so that left and top win when the window is still too large, which
    // keeps the title bar in view. With the area's right edge at 1365, a 400 wide frame starting
    // at 1200 moves to 966.
    outer.moveRight(qMin(outer.right(), area.right()));
    outer.moveBottom(qMin(outer.bottom(), area.bottom()));
    outer.moveLeft(qMax(outer.left(), area.left()));
    outer.moveTop(qMax(outer.top(), area.top()));
    const QRect client = outer.marginsRemoved(frame);
    if (client.topLeft() != window->geometry().topLeft())
        window->setGeometry(client);
}
