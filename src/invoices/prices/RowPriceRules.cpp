/*
 * Computes invoice row prices from the values passed in, keeping no state between calls. Price
 * figures come from an average or a typed total, and the two checks compare by kind.
 */
#include "invoices/prices/RowPriceRules.h"

#include <QLocale>
#include <cmath>

double RowPriceRules::averagePlusPercent(double average, const QString &percentText)
{
    bool ok = false;
    double percent = QLocale::system().toDouble(percentText.trimmed(), &ok);
    if (!ok)
        percent = percentText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(percent))
        percent = 0;
    // Only the share is truncated: 1050.5 with "10" gives 105.05, cut to 105, so 1155.5.
    return average + std::trunc(average * percent / 100.0);
}

bool RowPriceRules::feeOrValueFromTotal(RowFigures &row, bool pricesEditable)
{
    if (!pricesEditable || row.FinalFeeRow <= 0)
        return false;
    if (row.ValueUnit01 != 0 && row.Fee != 0)
        return false;
    row.Discount02 = 0;
    row.Discount01 = 0;
    row.Tax02 = 0;
    row.Tax01 = 0;
    // Total 1000 with quantity 4 gives price 250; with price 250 and no quantity it gives quantity
    // 4.
    if (row.ValueUnit01 > 0 && row.Fee == 0)
        row.Fee = double(row.FinalFeeRow) / row.ValueUnit01;
    else if (row.Fee > 0 && row.ValueUnit01 == 0)
        row.ValueUnit01 = double(row.FinalFeeRow) / row.Fee;
    return true;
}

bool RowPriceRules::checksAverage(int kind)
{
    return kind == 6 || kind == 15 || kind == 16 || (kind >= 60 && kind <= 65) || kind == 601701 || kind == 601702
           || (kind >= 601720 && kind <= 601729);
}

bool RowPriceRules::belowAverage(int kind, qint32 feeNegativeSetting, double fee, double average)
{
    return checksAverage(kind) && feeNegativeSetting != 11 && average > fee;
}
