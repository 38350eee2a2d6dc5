#pragma once

#include <QColor>

// How a grid draws one row or cell: any part left invalid (or 0) keeps the
// grid's own font and colours.
struct GridRowLook
{
    int pointSize = 0;              // 0: the grid's own font
    QColor text;                    // invalid: the grid's colour
    QColor background;
    QColor selectedText;
    QColor selectedBackground;
};
