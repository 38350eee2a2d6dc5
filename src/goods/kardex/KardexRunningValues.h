#pragma once

#include "database/vocabulary/MovingAverageCost.h"

#include <QList>
#include <QStringList>

class DataSet;

// The running values of the goods kardex: for each row, in the order the
// kardex procedure returns them, the value in and out, the out-cost, and the
// remaining quantity, value and moving-average cost after it. The rows are
// walked through MovingAverageCost, the very rule by which the stock
// recomputation keeps the stored averages, so the two never disagree: the
// average is remaining value ÷ remaining quantity above zero stock and 0 at
// zero or negative stock, so the next issue there goes out at 0 unless it
// is a purchase return (at its own OutedFee); a later receipt restarts the
// average from the remaining value. Starts at zero stock; a balance row
// brought forward carries the standing before the range in.
class KardexRunningValues
{
public:
    // What a kardex row tells the walk (columns of AV_KardexStuff).
    struct Facts
    {
        int kind = 0;            // ID_Input
        double in01 = 0;         // InpUnit01
        double out01 = 0;        // OutUnit01
        double inFee = 0;        // InpFee
        double outedFee = 0;     // OutedFee
        int costRule = 0;        // CostRule; 0 when the row does not say
        qint64 givenValue = 0;   // GivenValue

        // The current row of a kardex data set.
        static Facts of(const DataSet &rows);
    };

    // The calculated columns of a row.
    struct Figures
    {
        double InpRowFee = 0;
        double OutFee = 0;
        double OutRowFee = 0;
        double RemainUnit01 = 0;   // four decimals
        double AvgFee = 0;         // four decimals
        double RemainRowFee = 0;   // whole rials, unrounded running value
    };

    // The next row's figures.
    Figures next(const Facts &row);
    void reset() { m_cost = MovingAverageCost(); }

    // Every row of a sequence from zero stock.
    static QList<Figures> over(const QList<Facts> &rows);
    // The kardex rows with the calculated columns (InpRowFee, OutFee,
    // OutRowFee, RemainUnit01, AvgFee, RemainRowFee) added after their own.
    static DataSet withFigures(const DataSet &rows);
    static const QStringList &figureColumns();

    // The running values after the last row walked.
    double lastRemainUnit01() const;
    double lastRemainRowFee() const { return double(m_cost.position().value); }
    double lastAvgFee() const { return m_cost.average(); }

    // The rule of a row: its CostRule, or for a row that gives none the
    // rule of its kind (purchase return 16 out at its own fee, sales return
    // 15 and posting store receipt 601722 in at the average, other receipts
    // at their fee, other issues at the average). Own fees keep their
    // decimals; quantity × fee is rounded once by the kind's rule
    // (MovingAverageCost::valueRounding).
    static MovingAverageCost::Rule ruleOf(const Facts &row);

private:
    MovingAverageCost m_cost;
};
