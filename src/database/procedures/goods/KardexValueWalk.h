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
// where it stood at its end; and what moved in the range by where it came
// from.
class KardexValueWalk
{
public:
    // What moved in the range from one origin: the document kind, the
    // kardex's source of the row (1 a goods document, 2 the made row of a
    // production or separation, 3 one of its components) and the direction.
    struct Origin
    {
        int kind = 0;
        int source = 0;
        bool receipt = true;
        qint64 quantity = 0, value = 0;
    };

    struct Figures
    {
        MovingAverageCost::Position opening;
        qint64 inQuantity = 0, inValue = 0;
        qint64 outQuantity = 0, outValue = 0;
        MovingAverageCost::Position closing;
        double average = 0;   // at the end, four decimals
        QList<Origin> origins;   // in the order first met

        void add(int kind, int source, bool receipt, qint64 quantity, qint64 value);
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
