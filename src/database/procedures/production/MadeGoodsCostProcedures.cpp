#include "database/procedures/production/MadeGoodsCostProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/StuffKardexTable.h"
#include "database/procedures/production/MadeGoodsCosts.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/dates/SolarCalendar.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kSaleReturn = 15;

// The day after a date, so that the kardex standing "before" it is the one
// at the end of the date; an unreadable or missing date stands for the end
// of the period.
QString dayAfter(const QString &date)
{
    const auto day = SolarCalendar::toJulianDay(SolarCalendar::parse(date));
    return day ? SolarCalendar::format(SolarCalendar::fromJulianDay(*day + 1)) : u"9999/99/99"_s;
}

// The quantity and cost of a good sold over the range: sales out less sale
// returns in, at the moving average the kardex gave each movement.
struct Sold
{
    qint64 quantity = 0;   // ten-thousandths
    qint64 cost = 0;
};

QHash<qint64, Sold> soldOf(ProcedureContext &c, const QString &date1, const QString &date2)
{
    const DataSet rows = c.db().query(
        u"SELECT Id_Stuff, SUM(CASE WHEN ID_Input = :sale THEN OutQty ELSE -InpQty END), "
          "SUM(CASE WHEN ID_Input = :sale THEN OutRowFee ELSE -InpRowFee END) FROM StuffKardex "
          "WHERE YearsID = :years AND ID_Input IN (:sale, :back) AND (:date1 = '' OR DocDate >= :date1) "
          "AND (:date2 = '' OR DocDate <= :date2) GROUP BY Id_Stuff"_s,
        {{u"years"_s, c.integer(u"@YearsID_In"_s)},
         {u"sale"_s, kSale},
         {u"back"_s, kSaleReturn},
         {u"date1"_s, date1},
         {u"date2"_s, date2}});
    QHash<qint64, Sold> out;
    for (const QVariantList &r : rows.allRows())
        out.insert(r.at(0).toLongLong(), {r.at(1).toLongLong(), r.at(2).toLongLong()});
    return out;
}

double unitsOf(qint64 tenThousandths)
{
    return double(tenThousandths) / double(MovingAverageCost::kQuantityScale);
}

// The cost of produced goods sold over a range: the made-goods cost lines
// (MadeGoodsCosts: what was made, materials, the labour and overhead shares)
// with, per made good,
// - opening and closing stock and value: the good's kardex standing before
//   the first date and at the end of the last (the good's stock over all
//   its stores: the moving average is kept per good);
// - sold: sales less sale returns of the range, at the moving average the
//   kardex costed each of them at; the rate is that cost over the quantity.
DataSet avMainRowMadeStuffGroupFullWork(ProcedureContext &c)
{
    const QString date1 = nonNullText(c.text(u"@DocDate01"_s).trimmed());
    const QString date2 = nonNullText(c.text(u"@DocDate02"_s).trimmed());
    const QList<MadeGoodsCosts::Line> lines = MadeGoodsCosts::of(c);

    StuffKardexTable::Starts opening, closing;
    const QString end = date2.isEmpty() ? u"9999/99/99"_s : dayAfter(date2);
    for (const MadeGoodsCosts::Line &l : lines) {
        opening.insert(l.goods, date1);
        closing.insert(l.goods, end);
    }
    StuffKardexTable kardex(c.db(), c.integer(u"@YearsID_In"_s));
    const auto before = kardex.before(opening);
    const auto after = kardex.before(closing);
    const QHash<qint64, Sold> sold = soldOf(c, date1, date2);

    DataSet out({u"IDMain"_s, u"Id_Stuff"_s, u"Id_MainMaterial4Stuff"_s, u"Shakhes"_s, u"NameStuff"_s,
                 u"CodeStuff"_s, u"CostTime"_s, u"FirstStoreUnit01"_s, u"SumFirstFee"_s, u"SumValueUnit01"_s,
                 u"SumValueCostTime"_s, u"SumFeeMade"_s, u"RemainACC4CostSalary"_s, u"PriceSalary4Made"_s,
                 u"RemainACC4CostOverHead"_s, u"PriceOverHead4Made"_s, u"SumCostFee"_s, u"RemainUnit01"_s,
                 u"SumFeeRemain"_s, u"SumValue4Sale"_s, u"FeeAVGStuff4Sale"_s, u"FinalFeeStuff4Sale"_s});
    for (const MadeGoodsCosts::Line &l : lines) {
        const MovingAverageCost::Position first = before.value(l.goods).position;
        const MovingAverageCost::Position last = after.value(l.goods).position;
        const Sold s = sold.value(l.goods);
        const qint64 rate =
            s.quantity > 0 ? MadeGoodsCosts::shareOf(s.cost, MovingAverageCost::kQuantityScale, s.quantity) : 0;
        out.appendRow({l.idMain, l.goods, l.bill, l.shakhes, l.name, l.code, l.costTime, unitsOf(first.quantity),
                       first.value, l.quantity, l.time, l.materials, l.salary, l.salaryShare, l.overhead,
                       l.overheadShare, l.total, unitsOf(last.quantity), last.value, unitsOf(s.quantity), rate,
                       s.cost});
    }
    return out;
}

} // namespace

void registerMadeGoodsCostProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AV_MainRow_MadeStuffGroupFullWork"_s,
                 {u"@IDMain_In"_s, u"@PaperNum_In"_s, u"@IdMainMaterial4Stuff_In"_s, u"@IdStuff_In"_s,
                  u"@DocDate01"_s, u"@DocDate02"_s, u"@ID4_TypeFee"_s, u"@IDInput_In"_s, u"@YearsID_In"_s},
                 avMainRowMadeStuffGroupFullWork);
}
