#pragma once

#include <QStringList>
#include <QVariant>
#include <QtGlobal>

class DataSet;

// The values of a stock row at its unit-1 stock at the date, worked out
// for every row when it is loaded (rials):
// - AllFeeRow: average purchase price × stock, to the nearest rial, an
//   exact half to the even neighbour;
// - AllLastFeeBuy: the last purchase price to a whole rial (half to even)
//   × stock, truncated toward zero;
// - AllFeeLv01, AllFeeLv02: sale price 1 or 2 × stock, truncated.
// The products are worked exactly; one past 64 bits leaves its cell empty.
namespace StockValueFigures {

struct Inputs
{
    double averageFee = 0;   // AvgFee_Float
    double lastBuy = 0;      // LastFeeBuy
    qint64 fee1 = 0;         // FeeLv01
    qint64 fee2 = 0;         // FeeLv02
    double stock = 0;        // ValuesUnit01_InDate
};

struct Figures
{
    QVariant AllFeeRow, AllLastFeeBuy, AllFeeLv01, AllFeeLv02;
};

Figures of(const Inputs &in);
const QStringList &columns();
// The rows with the four columns added after their own.
DataSet withFigures(DataSet rows);

} // namespace StockValueFigures
