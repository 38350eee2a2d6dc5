/*
 * Lays a framed panel over its form, hidden until bringUp, and emits left when the focus moves to
 * a widget of the same window outside it.
 */
#include "personnel/OverlayPanel.h"

#include <QApplication>

namespace {

constexpr int kTop = 200;
constexpr int kLeft = 150;

} // namespace

OverlayPanel::OverlayPanel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("Panel_Item"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    // A null now or a widget of another window, such as a message box, does not count as leaving.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (isVisible() && now && now->window() == window() && !isAncestorOf(now))
            emit left();
    });
    hide();
}

void OverlayPanel::bringUp()
{
    adjustSize();
    move(kLeft, kTop);
    show();
    raise();
}

bool OverlayPanel::panelKey(int key, const std::function<void()> &shut, const std::function<void()> &save)
{
    if (key == Qt::Key_Escape)
        shut();
    else if (key == Qt::Key_F5)
        save();
    return key == Qt::Key_Escape || key == Qt::Key_F5;
}
