/*
 * Turns a numeric row code into a grid row look, with one function for each of two code sets; an
 * unknown code leaves early with the default look, before selection colours are derived.
 */
#include "reports/financial/ProfitLossRowStyle.h"

GridRowLook ProfitLossRowStyle::of(qint64 rowColorId)
{
    GridRowLook look;
    switch (rowColorId) {
    case 1:
        look.pointSize = 14;
        look.text = Qt::black;
        look.background = QColor(0xA6, 0xCA, 0xF0);   // sky blue
        break;
    case 2:
    case 4:
        look.pointSize = 12;
        look.text = Qt::black;
        break;
    case 3:
        look.pointSize = 11;
        look.text = Qt::black;
        break;
    case 5:
        look.pointSize = 12;
        look.text = Qt::blue;
        break;
    case 6:
        look.pointSize = 13;
        look.text = Qt::red;
        break;
    default:
        return look;
    }
    look.selectedText = look.text;
    // Code 1 alone sets a background here; for the others the selected background is an invalid
    // QColor too, which sets no colour of its own.
    look.selectedBackground = look.background.isValid() ? look.background.darker(130) : QColor();
    return look;
}

GridRowLook ProfitLossRowStyle::ofOperation(qint64 workDo)
{
    GridRowLook look;
    if (workDo == 8)
        look.background = QColor(0x80, 0x80, 0);   // olive
    else if (workDo == 9)
        look.background = QColor(0, 0x80, 0x80);   // teal
    else
        return look;
    look.text = Qt::white;
    look.selectedText = look.text;
    look.selectedBackground = look.background.darker(130);
    return look;
}
