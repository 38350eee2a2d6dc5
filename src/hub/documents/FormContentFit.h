#pragma once

class QWidget;

// Sizes a form as it shows so that two of its controls fit: the width ends
// past the right edge of one control, the height below the bottom of the
// other, with a margin by the control's kind (a plain panel or a grid, a
// framed panel or list, a button). A control of another kind leaves that
// dimension as designed.
class FormContentFit
{
public:
    static void PRO_WidthHeight4FormOnShow_AllForm(QWidget *FormObj, QWidget *Object4Width, QWidget *Object4Height);

    // The margin past the control for the width (0: leave the width).
    static int widthMarginOf(const QWidget *w);
    // The margin below the control for the height (0: leave the height).
    static int heightMarginOf(const QWidget *w);
};
