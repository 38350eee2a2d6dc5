#pragma once

#include <QStringList>
#include <QtGlobal>

#include <optional>

// The price list of a stock count's price cell (ListBox_FeeView): the goods
// item's four sale prices, its average purchase price, and a last line that
// asks for a percentage over the average.
class StockCountPriceList
{
public:
    static constexpr int kAveragePlusLine = 5;

    struct Prices
    {
        qint64 sale[4] = {0, 0, 0, 0};
        double average = 0;   // average purchase price, as the goods item holds it
    };

    static QStringList lines(const Prices &prices);
    // The price line 0 to 4 names, in whole rials; none for the percentage
    // line and lines outside the list.
    static std::optional<qint64> priceOfLine(const Prices &prices, int line);
};
