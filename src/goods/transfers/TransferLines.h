#pragma once

#include <QString>

class MemoryTable;

// The rules over the lines of a transfer between stores, as the entry form
// keeps them in its memory table (one line: the source goods, both
// quantities, the unit price and the destination goods).
class TransferLines
{
public:
    // A line moves something: source goods, a positive first-unit quantity
    // and destination goods. Reads the current line.
    static bool isComplete(const MemoryTable &lines);

    // PRO_DelErrorRow: posts the current line, then removes every line that
    // is not complete, each line examined once, also the one after a
    // removed line. Answers how many lines remain.
    static int removeIncomplete(MemoryTable &lines);

    enum class Side { Source, Destination };
    // A store box changed to another store: every line loses the goods of
    // that side, with its units, quantity, price and stock on the source
    // side; the lines themselves stay.
    static void clearSide(MemoryTable &lines, Side side);

    // The goods the lines name on both sides, each id once and followed by
    // ", " ("12, 15, "): what an edit or a deletion of the transfer as
    // loaded must walk again.
    static QString goodsOfBothSides(const MemoryTable &lines);
};
