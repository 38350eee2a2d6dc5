#pragma once

#include <QString>
#include <QVariant>

// What the goods-details box of an invoice shows of the current row's
// prices: grouped whole rials, "0" for a value that cannot be read.
class GoodsDetailsText
{
public:
    // A price read as a whole number (level 1, last purchase, last sale).
    static QString price(const QVariant &value);
    // The average purchase price, read as a decimal number.
    static QString average(const QVariant &value);
};
