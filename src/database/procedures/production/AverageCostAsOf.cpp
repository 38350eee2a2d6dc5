#include "database/procedures/production/AverageCostAsOf.h"

#include "database/procedures/goods/KardexWalkOrder.h"

using namespace Qt::Literals::StringLiterals;

QString averageCostAsOf(const QString &goodsColumn, const QString &kardexFilter)
{
    return u"CASE WHEN :asOf = '' THEN COALESCE((SELECT v.AvgFee FROM DetailStuff4Variable v "
           "WHERE v.Id_Stuff = %1 AND v.YearsID = :years), 0) "
           "ELSE COALESCE((SELECT k.AvgFee FROM StuffKardex k WHERE k.YearsID = :years AND k.Id_Stuff = %1 "
           "AND k.DocDate <= :asOf %2 ORDER BY %3 LIMIT 1), (SELECT v.FirstFeeUnit01 FROM DetailStuff4Variable v WHERE v.Id_Stuff = %1 "
           "AND v.YearsID = :years), 0) END"_s
        .arg(goodsColumn, kardexFilter.isEmpty() ? QString() : u"AND "_s + kardexFilter,
             QString::fromUtf8(KardexWalkOrder::kLatestFirst));
}
