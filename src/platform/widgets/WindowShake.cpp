/*
 * Moves a window along a short random walk and back, holding the caller until it is done.
 */
#include "WindowShake.h"

#include <QRandomGenerator>
#include <QWidget>

namespace {

constexpr int kMoves = 101;
constexpr int kLargestStep = 3;

int randomStep(QRandomGenerator &random)
{
    // The bound is exclusive, hence the + 1: steps are 0 to 3 before the sign is drawn.
    const int step = int(random.bounded(kLargestStep + 1));
    return random.bounded(2) == 0 ? step : -step;
}

} // namespace

void WindowShake::shake(QWidget *window)
{
    if (!window)
        return;
    const QPoint home = window->pos();
    QRandomGenerator random = QRandomGenerator::securelySeeded();
    QPoint at = home;
    for (int i = 0; i < kMoves; ++i) {
        at += QPoint(randomStep(random), randomStep(random));
        window->move(at);
        // Painted at once, as no event loop runs between the moves.
        window->repaint();
    }
    window->move(home);
}
