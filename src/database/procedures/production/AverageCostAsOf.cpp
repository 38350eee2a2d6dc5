/*
 * Builds SQL text and runs nothing; the dated lookup is nested inside the CASE, so a statement
 * using averageCostAsOf must bind both :asOf and :years.
 */
#include "database/procedures/production/AverageCostAsOf.h"

#include "database/procedures/goods/KardexWalkOrder.h"

using namespace Qt::Literals::StringLiterals;

QString averageCostAsOf(const QString &goodsColumn, const QString &kardexFilter)
{
    // Bind an empty string, not null, for no date: null fails the = '' test and no movement date
    // matches it, giving the opening fee.
    return u"CASE WHEN :asOf = '' THEN COALESCE((SELECT v.AvgFee FROM DetailStuff4Variable v "
           "WHERE v.Id_Stuff = %1 AND v.YearsID = :years), 0) ELSE %2 END"_s
        .arg(goodsColumn, averageCostOnDate(goodsColumn, u":asOf"_s, kardexFilter));
}

QString averageCostOnDate(const QString &goodsColumn, const QString &dateExpression, const QString &kardexFilter)
{
    // A stored average of 0 stands; only null moves on to the opening fee, then to 0.
    return u"COALESCE((SELECT k.AvgFee FROM StuffKardex k WHERE k.YearsID = :years AND k.Id_Stuff = %1 "
           "AND k.DocDate <= %2 %3 ORDER BY %4 LIMIT 1), (SELECT v.FirstFeeUnit01 FROM DetailStuff4Variable v "
           "WHERE v.Id_Stuff = %1 AND v.YearsID = :years), 0)"_s
        .arg(goodsColumn, dateExpression, kardexFilter.isEmpty() ? QString() : u"AND "_s + kardexFilter,
             QString::fromUtf8(KardexWalkOrder::kLatestFirst));
}
