#pragma once

#include "goods/count/StockCountRowValue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <utility>

// The arithmetic of a stock count: each row's difference valued at its
// price, with discount, tax and seller share, and the document's totals
// with its own discount and its additions and deductions. A shortage
// (counted below recorded) gives positive amounts, a surplus negative ones.
// Every figure is formed exactly and rounded once to whole rials, halves to
// the even rial; a figure past 64 bits raises AmountOutOfRange.
class StockCountValuation
{
public:
    struct Totals
    {
        qint64 S = 0;                // sum of FinalFeeRow
        qint64 D1 = 0;               // document discount in rials
        double D2 = 0;               // document discount percent (0 when above 99)
        qint64 P = 0;                // the amount D2 names
        qint64 V = 0;                // sum of FeeTrueRow: the net value of the differences
        qint64 discountTotal = 0;    // row discounts + D1 + P
        qint64 taxTotal = 0;
        qint64 sellerTotal = 0;
        qint64 additions = 0;        // A+
        qint64 deductions = 0;       // A-
        qint64 payable = 0;          // S − P − D1 + A+ − A-
    };

    // The messages of percentages above 100, each reset to 0 in the row.
    static QString badDiscount() { return QStringLiteral("درصد تخفیف نادرست است"); }
    static QString badTax() { return QStringLiteral("درصد مالیات نادرست است"); }
    static QString badSellerCent() { return QStringLiteral("درصد بازاریاب نادرست است"); }

    // Values one row; answers the messages of the percentages it refused.
    static QStringList PRO_Calculate_FeeRow(StockCountRowValue &row);

    // Drops the additions rows that post nothing and works out the others
    // against the sum of row finals S; answers A+ and A-.
    static std::pair<qint64, qint64> PRO_SumFeeMinusPluss(QList<StockCountAddition> &additions, qint64 S);

    // Totals of valued rows (PRO_Calculate_FeeRow first). discount01Text and
    // discount02Text are the document discount boxes as typed (separators
    // allowed, empty is 0).
    static Totals PRO_FeeFinal(const QList<StockCountRowValue> &rows, QList<StockCountAddition> &additions,
                               const QString &discount01Text, const QString &discount02Text);
};
