#pragma once

#include <QString>
#include <QtGlobal>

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

    // A goods item as the picker chose it for one side of a line.
    struct Goods
    {
        qint64 id = 0;
        qint64 code = 0;
        QString name;
        qint64 unit01 = 0;
        qint64 unit02 = 0;
        QString unitName01;
        QString unitName02;
        double averageCost = 0;
        double stock01 = 0;
        double stock02 = 0;
    };
    // The source goods of the current line: goods, units, the average cost
    // as its price (whole rials, half to even) and the stock. The
    // shared-goods variant writes both stores and the same goods and stock
    // on the destination side too. The line is posted.
    static void setSource(MemoryTable &lines, const Goods &goods);
    static void setSharedGoods(MemoryTable &lines, const Goods &goods, qint64 sourceStore, qint64 destinationStore);
    // The destination goods of the current line with its own units.
    static void setDestination(MemoryTable &lines, const Goods &goods);
    // Bit_AddNullRow: an empty line at the end, posted.
    static void appendEmpty(MemoryTable &lines);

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
