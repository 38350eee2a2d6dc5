#pragma once

#include <QtGlobal>

// Where the row grid's cursor lands after goods entered a row. Column
// numbers count hidden columns too; the detail twin's store column puts
// every other column one place further right.
class LandingCell
{
public:
    enum class Cell { Index, Serial, Unit2Value, Unit1Value };

    // A row filled from the picker waits for typing: its serial when that
    // column shows, else the unit-2 quantity when that column shows and the
    // goods have a second unit, else the unit-1 quantity.
    static Cell afterPick(bool serialShown, bool unit2Shown, qint64 idUnit02);
    static int column(Cell cell, bool detailTwin);
};
