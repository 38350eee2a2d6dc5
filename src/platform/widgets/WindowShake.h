#pragma once

class QWidget;

// Shakes a window to draw the eye (WindowShake): 101 small random moves of
// up to 3 pixels each way, each from where the last left it, then back to
// where it was.
class WindowShake
{
public:
    static void shake(QWidget *window);
};
