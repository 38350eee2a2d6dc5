#pragma once

class QProgressBar;

// The progress of a form's long work as the forms show it: the bar moves
// one percent at a time up to the mark the work reached, with a pause
// between two steps in which the window keeps repainting.
namespace SteppedProgress {

// Up to the mark (never back); pause in milliseconds, 0 steps at once.
void advance(QProgressBar *bar, int mark, int pause);

} // namespace SteppedProgress
