/*
 * Turns the cost lines computed by MadeGoodsCosts into a table, one row per line in the order
 * received, with no arithmetic of its own.
 */
#include "database/procedures/reports/MadeGoodsGroup.h"

#include "database/procedures/production/MadeGoodsCosts.h"
#include "platform/data/ProcedureContext.h"

using namespace Qt::Literals::StringLiterals;

namespace MadeGoodsGroup {

QStringList parameters()
{
    return {u"@IDMain_In"_s,  u"@PaperNum_In"_s, u"@IdMainMaterial4Stuff_In"_s, u"@IdStuff_In"_s, u"@DocDate01"_s,
            u"@DocDate02"_s, u"@ID4_TypeFee"_s, u"@IDInput_In"_s,             u"@YearsID_In"_s};
}

DataSet run(ProcedureContext &c)
{
    // The fifteen names match the fifteen values of appendRow below by position alone; a column
    // added, removed or moved in one list needs the same change in the other, or figures appear
    // under the wrong heading.
    DataSet out({u"Id_Stuff"_s, u"StoreKeyNum"_s, u"Id_MainMaterial4Stuff"_s, u"Shakhes"_s, u"NameStuff"_s,
                 u"CodeStuff"_s, u"CostTime"_s, u"SumValueUnit01"_s, u"SumValueCostTime"_s, u"SumFeeMade"_s,
                 u"RemainACC4CostSalary"_s, u"PriceSalary4Made"_s, u"RemainACC4CostOverHead"_s,
                 u"PriceOverHead4Made"_s, u"SumCostFee"_s});
    for (const MadeGoodsCosts::Line &l : MadeGoodsCosts::of(c))
        out.appendRow({l.goods, l.store, l.bill, l.shakhes, l.name, l.code, l.costTime, l.quantity, l.time,
                       l.materials, l.salary, l.salaryShare, l.overhead, l.overheadShare, l.total});
    return out;
}

} // namespace MadeGoodsGroup
