#pragma once

#include <QtGlobal>
#include <cmath>

// The walk's own figures of one invoice row, worked out toward zero in the
// order the invoice arithmetic takes them: the net amount after the per-unit
// and percent discounts, its tax, the row total (net with its truncated tax)
// and the discount.
struct BooksRowFigures
{
    long double net = 0;     // exact, before truncation
    qint64 tax = 0;
    qint64 total = 0;
    qint64 discount = 0;

    // The whole rials of a figure. The figures are exact to far less than a
    // millionth of a rial, so that a binary fraction a hair below a whole
    // amount (736 less 6.5% is 688.16, times 37.5 is 25806) is that whole
    // amount.
    static qint64 truncated(long double v) { return qint64(std::trunc(std::roundl(v * 1.0e6L) / 1.0e6L)); }

    static BooksRowFigures of(long double fee, long double quantity, long double discountPerUnit,
                              long double discountPercent, long double taxPercent)
    {
        BooksRowFigures f;
        f.net = ((fee - discountPerUnit) - fee * discountPercent / 100.0L) * quantity;
        f.tax = truncated(f.net * (taxPercent / 100.0L));
        f.total = truncated(f.net + f.tax);
        f.discount = truncated(fee * discountPercent / 100.0L * quantity + discountPerUnit * quantity);
        return f;
    }

    // What the row adds to the invoice's goods value, the figure its
    // voucher's value row balances to: the total with its discount put back
    // and its tax taken off.
    qint64 goodsValue() const { return total + discount - tax; }
};
