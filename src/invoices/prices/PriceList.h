#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

class MemoryTable;

// The eight lines of the price list on an invoice row's price cell: the
// goods item's last sale price, four sale price levels, last purchase
// price and average purchase price, and a last line that asks for a
// percentage to add to the average.
class PriceList
{
public:
    static constexpr int kLineCount = 8;
    static constexpr int kAveragePlusLine = 7;

    // The reference prices of the current row.
    struct RowPrices
    {
        double FeeLastSale = 0;
        qint64 Fee4Lv[4] = {0, 0, 0, 0};
        double FeeLastBuy = 0;
        double FeeAVG = 0;

        static RowPrices of(const MemoryTable &rows);
    };

    // The list opens only where prices may be edited and the row holds goods.
    static bool opens(qint32 editFeeUnit01Setting, qint64 idStuff);
    static QStringList lines(const RowPrices &prices);
    // The row field whose value line 0 to 6 copies into Fee; empty for the
    // percentage line and lines outside the list.
    static QString fieldOfLine(int line);
};
