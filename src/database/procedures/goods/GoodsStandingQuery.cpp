/*
 * Builds SQL fragments that look up a goods item's last kardex balances and test which group it
 * lies under, then turns the values read into a standing. The caller's query supplies the goods
 * table s and the bound values; the three columns of standingColumns() are what standingOf()
 * takes, beside the opening figures.
 */
#include "database/procedures/goods/GoodsStandingQuery.h"

#include "database/procedures/goods/KardexWalkOrder.h"
#include "database/vocabulary/GoodsTreeCodes.h"
#include "database/vocabulary/MovingAverageCost.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace {

// The deepest goods group a goods item may sit under (GoodsTreeCodes).
constexpr int kAncestors = GoodsTreeCodes::kDeepestLevel;

} // namespace

// The kardex index serves it from its end.
QString GoodsStandingQuery::lastKardex(const QString &column, const QString &date, const QString &idMain)
{
    // With idMain 50, a row of the same date under header 49 counts and one under 50 does not, so
    // a document never sees its own movement.
    return u"(SELECT k.%1 FROM StuffKardex k WHERE k.YearsID = :years AND k.Id_Stuff = s.id "
           "AND (k.DocDate < %2 OR (k.DocDate = %2 AND (%3 = 0 OR k.IdMain < %3))) "
           "ORDER BY %4 LIMIT 1)"_s.arg(column, date, idMain, QString::fromUtf8(KardexWalkOrder::kLatestFirst));
}

QString GoodsStandingQuery::underGroup()
{
    QStringList parts{u"s.ID_Up = :up"_s};
    // Same bound as in ancestorJoins(): an alias tested here without its join would break the SQL.
    for (int i = 1; i < kAncestors; ++i)
        parts << u"p%1.ID_Up = :up"_s.arg(i);
    return u"(%1)"_s.arg(parts.join(u" OR "_s));
}

QString GoodsStandingQuery::ancestorJoins()
{
    QString joins = u"LEFT JOIN MainStuff p1 ON p1.id = s.ID_Up "_s;
    // LEFT joins keep goods with fewer ancestors; their missing levels are NULL and match no
    // group.
    for (int i = 2; i < kAncestors; ++i)
        joins += u"LEFT JOIN MainStuff p%1 ON p%1.id = p%2.ID_Up "_s.arg(i).arg(i - 1);
    return joins;
}

QString GoodsStandingQuery::standingColumns(const QString &date, const QString &idMain)
{
    return lastKardex(u"RemainQty"_s, date, idMain) + u" AS KRemainQty, "_s
           + lastKardex(u"RemainQty02"_s, date, idMain) + u" AS KRemainQty02, "_s
           + lastKardex(u"AvgFee"_s, date, idMain) + u" AS KAvgFee"_s;
}

GoodsStandingQuery::Standing GoodsStandingQuery::standingOf(const QVariant &remain01, const QVariant &remain02,
                                                            const QVariant &averageFee, double opening01,
                                                            double opening02, qint64 openingFee)
{
    // NULL, not 0, means no movement: goods sold down to 0 keep that 0 instead of falling back to
    // the opening stock.
    if (!remain01.isNull())
        return {MovingAverageCost::quantityText(remain01.toLongLong()),
                MovingAverageCost::quantityText(remain02.toLongLong()), averageFee.toDouble()};
    return {opening01, opening02, opening01 > 0 ? double(openingFee) : 0.0};
}
