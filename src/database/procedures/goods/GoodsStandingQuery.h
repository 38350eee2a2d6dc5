#pragma once

#include <QString>
#include <QVariant>

// Where each goods item stands at a point of its kardex walk, read from the
// kardex rows the stock recomputation keeps, and which goods a store or a
// goods group holds. The stock count and the stock reports read stock at a
// date through these, so that both show the same figures. The SQL names
// the goods table s (MainStuff) and binds :years.
namespace GoodsStandingQuery {

// The column of the goods item's last kardex row in the walk up to a point:
// every movement before the date and, on the date, every one when idMain is
// 0, else those of lower header ids. date and idMain are SQL: parameters,
// or the columns of a listed document's header. NULL when nothing moved it.
QString lastKardex(const QString &column, const QString &date, const QString &idMain);

// The three columns of the standing at :date (KRemainQty, KRemainQty02,
// KAvgFee), each NULL when nothing moved the goods item yet.
QString standingColumns(const QString &date = QStringLiteral(":date"), const QString &idMain = QStringLiteral(":idMain"));

// Where a goods item stands: the kardex's last standing (the three columns
// above), or its opening stock of the period when nothing moved it yet, at
// the opening fee while that stock is above 0.
struct Standing
{
    double unit01 = 0;
    double unit02 = 0;
    double averageFee = 0;
};
Standing standingOf(const QVariant &remain01, const QVariant &remain02, const QVariant &averageFee,
                    double opening01, double opening02, qint64 openingFee);

// The goods of the group :up at any depth below it; needs ancestorJoins().
QString underGroup();
QString ancestorJoins();

} // namespace GoodsStandingQuery
