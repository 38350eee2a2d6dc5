/*
 * Raises a progress bar to a mark in steps of one, with an optional wait after each step.
 */
#include "platform/widgets/SteppedProgress.h"

#include "platform/widgets/MessageLoopDelay.h"

#include <QProgressBar>

namespace SteppedProgress {

void advance(QProgressBar *bar, int mark, int pause)
{
    if (!bar)
        return;
    // QProgressBar ignores values outside its range, so an unbounded mark of 120 on a bar ending
    // at 100 would keep the loop running forever.
    const int target = qBound(bar->minimum(), mark, bar->maximum());
    while (bar->value() < target) {
        bar->setValue(bar->value() + 1);
        if (pause > 0)
            MessageLoopDelay::wait(quint32(pause));
    }
}

} // namespace SteppedProgress
