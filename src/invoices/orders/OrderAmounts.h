#pragma once

#include <QList>
#include <QString>

#include <optional>

// The amounts of a purchase order without a screen. Unlike an invoice, whose
// amounts are truncated, every amount of an order is rounded to the nearest
// whole rial with a half going to the even neighbour: a row's buy total
// (quantity × buy price, which is also its final amount) and its sale total
// (quantity × sale price), and the percentage additions and deductions,
// both taken of the sum of the rows' final amounts.
class OrderAmounts
{
public:
    struct Row
    {
        qint64 idStuff = 0;
        double valueUnit01 = 0;   // parts: the quantity the prices are per
        double valueUnit02 = 0;   // wholes
        double respectUnit = 0;   // parts per whole
        qint64 fee = 0;           // buy price of a part
        qint64 feeOut = 0;        // sale price of a part
        // computed
        qint64 feeTrueRow = 0;
        qint64 finalFeeRow = 0;
        qint64 feeOutTrueRow = 0;
    };

    struct Addition
    {
        qint64 idAcc = 0;
        QString rowDesc;
        double plusCent = 0;
        qint64 plusFee = 0;
        double minusCent = 0;
        qint64 minusFee = 0;
        // computed
        qint64 feeCentPlus = 0;
        qint64 feeCentMinus = 0;
        qint64 allFeePluss = 0;
        qint64 allFeeMinus = 0;
    };

    struct Totals
    {
        qint64 feeGrid = 0;            // sum of the rows' final amounts
        qint64 feeSaleTrue = 0;        // sum of the rows' buy totals
        qint64 feeOutGrid = 0;         // sum of the rows' sale totals
        qint64 feeFinalThisPage = 0;   // the rows' amount of the order
        qint64 feeAllPluss = 0;
        qint64 feeAllMinus = 0;
        qint64 feeFinalForPayment = 0;
    };

    // A row without goods has no whole-unit quantity and counts as 0; with
    // goods and a ratio, wholes = parts / ratio. A quantity not above 0 or a
    // negative buy price gives zero amounts. False when the final amount is
    // negative or an amount leaves the 64-bit range (amounts then 0).
    static bool computeRow(Row &row);

    // An addition row counts when it names an account and has a description.
    static bool counts(const Addition &addition);
    // The percentage amounts of feeGrid and the row's totals; false when an
    // amount leaves the 64-bit range.
    static bool computeAddition(Addition &addition, qint64 feeGrid);

    // Computes every row, drops the addition rows that do not count or add
    // and deduct nothing, computes the rest and answers the order's totals;
    // empty when an amount leaves the 64-bit range or a row is negative.
    static std::optional<Totals> totals(QList<Row> &rows, QList<Addition> &additions);
};
