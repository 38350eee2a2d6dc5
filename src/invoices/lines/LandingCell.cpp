/*
 * Turns what a pick shows into a landing cell, and that cell into a grid column number.
 */
#include "invoices/lines/LandingCell.h"

LandingCell::Cell LandingCell::afterPick(bool serialShown, bool unit2Shown, qint64 idUnit02)
{
    if (serialShown)
        return Cell::Serial;
    if (unit2Shown && idUnit02 > 0)
        return Cell::Unit2Value;
    return Cell::Unit1Value;
}

int LandingCell::column(Cell cell, bool detailTwin)
{
    int plain = 0;
    switch (cell) {
    case Cell::Index: plain = 0; break;
    case Cell::Serial: plain = 2; break;
    case Cell::Unit2Value: plain = 3; break;
    case Cell::Unit1Value: plain = 5; break;
    }
    // Serial is column 2 in the plain grid and 3 in the twin.
    return detailTwin ? plain + 1 : plain;
}
