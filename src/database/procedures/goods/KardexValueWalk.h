#pragma once

#include "database/vocabulary/MovingAverageCost.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariantMap>

class Database;

// The kardex rows of a set of goods items walked again by the moving-average
// rule from each item's opening stock of the period, each purchase and
// purchase return at the cost its price basis gives it (KardexCostBasis),
// every other movement as the stock recomputation valued it. Under price
// basis 1 the walk gives exactly the kardex's own figures. Per item it
// answers where it stood before the range, what came in and went out in the
// range (quantities in ten-thousandths of unit 1, values in rials) and
// where it stood at its end.
class KardexValueWalk
{
public:
    struct Figures
    {
        MovingAverageCost::Position opening;
        qint64 inQuantity = 0, inValue = 0;
        qint64 outQuantity = 0, outValue = 0;
        MovingAverageCost::Position closing;
        double average = 0;   // at the end, four decimals
    };

    // goodsSql: a SELECT of goods ids (the goods table named s), its values
    // bound from goodsValues.
    KardexValueWalk(Database &db, int years, const QString &goodsSql, const QVariantMap &goodsValues)
        : m_db(db), m_years(years), m_goodsSql(goodsSql), m_goodsValues(goodsValues)
    {
    }

    // The goods items listed, walked up to end; start empty: the range opens
    // with the period.
    QHash<qint64, Figures> run(const QList<qint64> &goods, const QString &start, const QString &end, int typeFee);

private:
    Database &m_db;
    int m_years;
    QString m_goodsSql;
    QVariantMap m_goodsValues;
};
