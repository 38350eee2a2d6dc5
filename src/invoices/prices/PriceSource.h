#pragma once

#include <optional>

struct TDetails1Stuff;

// Where a row's unit price comes from: 1 to 4 the goods item's sale price
// levels, 5 its last sale price, 6 its last purchase price, 7 its moving
// average purchase price. The invoice setting WhatLvFee4Stuff and the
// counterparty's price level both name one of these.
class PriceSource
{
public:
    static constexpr int kLevel1 = 1;
    static constexpr int kLevel4 = 4;
    static constexpr int kLastSale = 5;
    static constexpr int kLastBuy = 6;
    static constexpr int kAverage = 7;

    // The goods item's price of a source; nothing for a code outside 1 to 7.
    static std::optional<double> valueOf(int source, const TDetails1Stuff &goods);
    // The counterparty's level when it has one, else the setting's.
    static int sourceFor(int accountLevel, int settingLevel);
    // The price a row takes when goods enter it: only with automatic prices
    // or from a touch button, and only from a known source. Nothing means
    // the row keeps the price it had.
    static std::optional<double> feeOnFill(bool autoFee, bool fromTouch, int accountLevel, int settingLevel,
                                           const TDetails1Stuff &goods);
};
