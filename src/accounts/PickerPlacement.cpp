/*
 * Computes a picker's top-left corner from the caller's point and both window sizes.
 */
#include "accounts/PickerPlacement.h"

int PickerPlacement::half(int length)
{
    const int whole = length / 2;
    const bool halfway = length % 2 != 0;
    // Only odd lengths need rounding: 7 gives 3, which is odd, so 4; 5 gives 2, already even, and
    // stays.
    return halfway && whole % 2 != 0 ? whole + 1 : whole;
}

QPoint PickerPlacement::place(int leftIn, int topIn, QSize form, QSize mainForm)
{
    int left = leftIn - half(form.width());
    if (left < 5)
        left = 5;
    else if (left + form.width() > mainForm.width() + 10)
        left = mainForm.width() - form.width() - 10;
    const int top = topIn + form.height() < mainForm.height() + 5
                        ? topIn
                        : half(mainForm.height()) - half(form.height());
    return {left, top};
}
