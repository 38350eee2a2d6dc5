#pragma once

#include "goods/count/StockCountValuation.h"

#include <QStringList>

class MemoryTable;

// The goods rows of a stock count held in the form's memory table: the
// difference counted minus recorded in both units, and each row valued
// through StockCountValuation with its amounts written back.
class StockCountRows
{
public:
    // The fields of the count's rows, in the order the entry grid and the
    // procedure behind it use.
    static const QStringList &fields();

    static StockCountRowValue valueOf(const MemoryTable &rows);
    // Counted quantity entered in the larger unit (larger true) or the base
    // unit: the other unit follows by the ratio R (base units per larger
    // unit) when R is above 0, then both differences are worked out.
    static void countEntered(MemoryTable &rows, bool larger, double ratio);
    // Values the current row (posting it); answers the refusal messages.
    static QStringList calculateCurrent(MemoryTable &rows);
    // Values every row, keeping the current one, and answers the totals.
    static StockCountValuation::Totals calculateAll(MemoryTable &rows, QList<StockCountAddition> &additions,
                                                    const QString &discount01Text, const QString &discount02Text);
    // The same over the window's additions table (StockCountAdditions): the
    // lines that post nothing are deleted, the others get their shares.
    static StockCountValuation::Totals calculateAll(MemoryTable &rows, MemoryTable &additions,
                                                    const QString &discount01Text, const QString &discount02Text);
    // The totals of rows every one of which is valued already (by
    // calculateAll, or calculateCurrent on each): the same totals
    // calculateAll answers, with no row valued again. The additions are
    // handled as calculateAll handles them.
    static StockCountValuation::Totals totalsOf(MemoryTable &rows, MemoryTable &additions,
                                                const QString &discount01Text, const QString &discount02Text);
    // The goods ids of every row, each followed by ", ".
    static QString goodsList(const MemoryTable &rows);
};
