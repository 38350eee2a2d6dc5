#pragma once

#include <QPoint>
#include <QSize>

// Where a picker opens: centred on the caller's point, kept inside the main
// form (at least 5 pixels from its left, 10 from its right); below the
// point when it fits, else centred on the main form's height.
class PickerPlacement
{
public:
    static QPoint place(int leftIn, int topIn, QSize form, QSize mainForm);
    // Half of a length, rounded to the nearest integer with halves to even.
    static int half(int length);
};
