#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The rules behind the price cell of an invoice row: the average purchase
// price plus a typed percentage, the price or quantity worked back from a
// typed row total, and the warning for a price below the average.
class RowPriceRules
{
public:
    // The figures of a row that a typed total may change.
    struct RowFigures
    {
        double ValueUnit01 = 0;
        double Fee = 0;
        qint64 FinalFeeRow = 0;
        double Discount02 = 0;
        qint64 Discount01 = 0;
        double Tax02 = 0;
        qint64 Tax01 = 0;
    };

    // The average plus the truncated whole-rial share of the percentage;
    // the average keeps its fraction. Text that is not a number counts as 0.
    static double averagePlusPercent(double average, const QString &percentText);

    // The price (or, on a priced row without a quantity, the quantity) from
    // the typed total. A row missing its quantity or price loses its
    // percent and per-unit discounts and taxes, which the total already
    // holds. A row with both, a total not above 0, or a grid whose prices
    // may not be edited changes nothing. True when a figure changed.
    static bool feeOrValueFromTotal(RowFigures &row, bool pricesEditable);

    // The kinds whose confirmed price is held against the average purchase
    // price: sales, their returns and pre-invoices, purchase returns and the
    // store receipts 601701, 601702 and 601720 to 601729.
    static bool checksAverage(int kind);
    // True when the warning "بهای وارده از بهای میانگین کمتر است" is due.
    static bool belowAverage(int kind, qint32 feeNegativeSetting, double fee, double average);
};
