#pragma once

#include <QObject>

class QWidget;

// Keeps every window inside the available area of its screen (a 1366×768
// laptop leaves about 728 pixels of height). A window keeps its own size as
// its default but never opens larger than the area; where its content needs
// more room, the content scrolls and the row of buttons at its foot stays in
// view.
class ScreenFit : public QObject
{
    Q_OBJECT

public:
    // Fits every window of the application when it is shown, and once more
    // when its own show has run (once per run; further calls do nothing).
    static void install();
    // Fits this one window each time it is shown.
    static void watch(QWidget *window);

    // While the bar's window shows, other windows keep below the bar (the
    // main window's menu), so that a window staying on top never hides it.
    // A later call names another bar; nullptr lets windows use the whole area.
    static void keepBelow(QWidget *bar);
    // Where a window may lie: the available area of its screen, less the
    // part above the bottom of the bar it keeps below.
    static QRect workArea(const QWidget *window);

    // Fits one window now: its content scrolls where it needs more than the
    // area, its size is cut to the area and it is moved inside it.
    static void fit(QWidget *window);
    // A window's first showing: its size cut to the area of its screen and
    // the window centred on that area.
    static void cutAndCentre(QWidget *window);

    // Puts the content of a container (a window or a panel with a box
    // layout) into a scroll area, all but the trailing rows that hold push
    // buttons, which stay below it. Answers false when the container has no
    // box layout; a second call finds the scroll area in place.
    static bool scrollBody(QWidget *container);

    // The room a window's frame takes around its client area; before the
    // window manager tells, a usual title bar and border are assumed.
    static QMargins frameMargins(const QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
    static ScreenFit *instance();
};
