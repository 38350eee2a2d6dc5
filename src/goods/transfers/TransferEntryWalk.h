#pragma once

#include <QString>

// Where the keys of a transfer's line grid take the cursor. Columns are
// numbered as the grid shows them: 0 code, 1 description, 2 and 3 the
// second unit's quantity and name, 4 and 5 the first unit's, 6 the unit
// price, and in the store-per-goods variant 7 and 8 the destination goods'
// code and description.
class TransferEntryWalk
{
public:
    enum class Step {
        Stay,
        MoveTo,           // to column
        PickSource,       // the goods choice of the source side
        PickDestination,  // the goods choice of the destination side
        Complete,         // PRO_Calculate_ValueRow, then line completion when it answers true
    };
    struct Move
    {
        Step step = Step::Stay;
        int column = -1;
    };

    TransferEntryWalk(bool sharedGoods, bool secondUnitShown)
        : m_shared(sharedGoods), m_secondUnitShown(secondUnitShown)
    {
    }

    int columnCount() const { return m_shared ? 7 : 9; }
    static QString fieldOf(int column);
    static int columnOf(const QString &field);

    // Enter on a cell that holds a value; value01 is the first-unit
    // quantity after any conversion the column made.
    Move enterOnFilled(int column, bool hasSecondUnit, double value01) const;
    // Enter on an empty or zero cell of a line that has source goods.
    Move enterOnEmpty(int column) const;
    // The column after a source goods item was chosen: the second unit's
    // quantity when it shows and the goods has a second unit, else the first.
    int afterSourceChoice(bool hasSecondUnit) const;
    // The column the cursor returns to when the picker closed without a choice.
    static int afterNoChoice(bool destination) { return destination ? 6 : 0; }
    // The goods side a typed key, Backspace or Delete opens on a column.
    Move choiceOn(int column) const;

    // The unit conversions; a RespectUnit not above 0 converts nothing and
    // answers the value unchanged.
    static double toFirstUnit(double value02, double respectUnit, double value01);
    static double toSecondUnit(double value01, double respectUnit, double value02);

private:
    int pastQuantities() const { return m_shared ? 6 : 7; }
    Move quantityDone(double value01) const;

    bool m_shared;
    bool m_secondUnitShown;
};
