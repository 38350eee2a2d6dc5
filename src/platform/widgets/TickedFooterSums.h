#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

class MemoryTable;

// The second footer line of a list with ticked rows: the number of ticked
// rows and the 64-bit sums of whole-rial columns over them, written with a
// comma every three digits. No ticked row leaves every text empty; a sum
// past 64 bits is shown as empty rather than wrapped.
class TickedFooterSums
{
public:
    struct Texts
    {
        QString count;
        QStringList sums;   // in the order of the fields asked for
    };

    // positions: 0-based row positions of the ticked rows.
    static Texts of(const MemoryTable &rows, const QVector<int> &positions, const QStringList &sumFields);
};
