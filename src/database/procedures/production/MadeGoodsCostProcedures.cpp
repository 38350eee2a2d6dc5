#include "database/procedures/production/MadeGoodsCostProcedures.h"

#include "database/procedures/NonNullText.h"
#include "database/procedures/goods/StuffKardexTable.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"
#include "platform/dates/SolarCalendar.h"
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"
#include "platform/money/WideInteger.h"

#include <QHash>
#include <QMap>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kSale = 6;
constexpr int kSaleReturn = 15;
constexpr auto kRule = Rounding::Rule::HalfEven;

// One made good of one store: what its productions of the range add up to.
struct MadeLine
{
    int store = 0;
    qint64 goods = 0;
    qint64 bill = 0;
    qint64 idMain = 0;
    double quantity = 0;
    qint64 time = 0;
    qint64 materials = 0;
};

// The made rows of the range, oldest first, each with its bill's making
// time per unit (a production without a bill has none).
DataSet madeRows(ProcedureContext &c, const QString &date1, const QString &date2)
{
    return c.db().query(
        u"SELECT r.StoreKeyNum, r.Id_Stuff, r.Id_MainMaterial4Stuff, h.id, r.ValueUnit01, r.Fee4Row, "
          "COALESCE(b.CostTime, 0) FROM RowMadeStuff r JOIN MainMadeStuff h ON h.id = r.Id_Main "
          "LEFT JOIN MainMaterial4Stuff b ON b.Id = r.Id_MainMaterial4Stuff "
          "WHERE h.YearsID = :years AND h.ID_Input = :kind AND r.Id_Stuff <> :free "
          "AND (:date1 = '' OR h.DocDate >= :date1) AND (:date2 = '' OR h.DocDate <= :date2) "
          "AND (:store = 0 OR r.StoreKeyNum = :store) AND (:id = 0 OR h.id = :id) "
          "AND (:paper = 0 OR h.PaperNum = :paper) AND (:bill = 0 OR r.Id_MainMaterial4Stuff = :bill) "
          "ORDER BY h.DocDate, h.id, r.id"_s,
        {{u"years"_s, c.integer(u"@YearsID_In"_s)},
         {u"kind"_s, c.integer(u"@IDInput_In"_s)},
         {u"free"_s, ProductionCodes::kFreeTextStuff},
         {u"date1"_s, date1},
         {u"date2"_s, date2},
         {u"store"_s, c.int64(u"@IdStuff_In"_s)},
         {u"id"_s, c.int64(u"@IDMain_In"_s)},
         {u"paper"_s, c.int64(u"@PaperNum_In"_s)},
         {u"bill"_s, c.int64(u"@IdMainMaterial4Stuff_In"_s)}});
}

// The made goods in the order they were first made, one line per store and
// good; the bill and the production a line names are its latest.
QList<MadeLine> madeLines(const DataSet &rows)
{
    QList<MadeLine> lines;
    QHash<QPair<int, qint64>, qsizetype> at;
    for (const QVariantList &r : rows.allRows()) {
        const QPair<int, qint64> key{r.at(0).toInt(), r.at(1).toLongLong()};
        auto found = at.find(key);
        if (found == at.end()) {
            found = at.insert(key, lines.size());
            lines.append({key.first, key.second});
        }
        MadeLine &line = lines[*found];
        line.bill = r.at(2).toLongLong();
        line.idMain = r.at(3).toLongLong();
        const double quantity = r.at(4).toDouble();
        line.quantity += quantity;
        const auto exact = Decimal::fromDouble(quantity);
        line.time = Money::require(
            Money::add(line.time, Money::require(exact ? exact->times(r.at(6).toLongLong(), kRule) : std::nullopt)));
        line.materials = Money::require(Money::add(line.materials, Rounding::toRials(r.at(5), kRule)));
    }
    return lines;
}

// The balance (debit less credit) of an account over the range, from the
// live vouchers of the period; no account (0) has none.
qint64 balanceOf(ProcedureContext &c, qint64 account, const QString &date1, const QString &date2)
{
    if (account <= 0)
        return 0;
    const QVariant v = c.db().scalar(
        u"SELECT COALESCE(SUM(r.RialBed), 0) - COALESCE(SUM(r.RialBes), 0) FROM RowDoc r "
          "JOIN MainDoc m ON m.id = r.Id_Main WHERE r.Id_Acc = :acc AND m.YearsID = :years "
          "AND m.Ts4StatusDoc = 11 AND (:date1 = '' OR m.DocDate >= :date1) AND (:date2 = '' OR m.DocDate <= :date2)"_s,
        {{u"acc"_s, account},
         {u"years"_s, c.integer(u"@YearsID_In"_s)},
         {u"date1"_s, date1},
         {u"date2"_s, date2}});
    return v.toLongLong();
}

// amount × part ÷ whole, rounded once; nothing to share without a whole.
qint64 shareOf(qint64 amount, qint64 part, qint64 whole)
{
    if (whole == 0)
        return 0;
    using WideInteger::Wide;
    return Money::require(
        WideInteger::narrow(WideInteger::roundedQuotient(Wide(amount) * Wide(part), Wide(whole), kRule)));
}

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

// The cost of produced goods sold over a range, one line per made good of
// the productions (@IDInput_In, 67002) of the range, for the store whose key
// travels in @IdStuff_In (0: every store; a good made in two stores has a
// line for each).
//
// - Opening and closing stock and value are the good's kardex standing
//   before the first date and at the end of the last (the good's stock over
//   all its stores: the moving average is kept per good).
// - Made: the quantity, the making time (quantity × the bill's making time
//   per unit, in seconds) and the material cost (the made rows' cost).
// - Labour and overhead of the range are the balances (debit less credit)
//   over the range of the store's wage-cost and overhead-cost accounts
//   (IDACC4CostSalary, IDACC4CostOverHead); each made good takes the share
//   of its making time in the store's making time of the range, rounded half
//   to even. A store that made nothing with a making time shares nothing.
// - Total cost = materials + the labour share + the overhead share.
// - Sold: sales less sale returns of the range, at the moving average the
//   kardex costed each of them at; the rate is that cost over the quantity.
DataSet avMainRowMadeStuffGroupFullWork(ProcedureContext &c)
{
    const QString date1 = nonNullText(c.text(u"@DocDate01"_s).trimmed());
    const QString date2 = nonNullText(c.text(u"@DocDate02"_s).trimmed());
    const QList<MadeLine> lines = madeLines(madeRows(c, date1, date2));

    QHash<int, qint64> storeTime;
    StuffKardexTable::Starts opening, closing;
    const QString end = date2.isEmpty() ? u"9999/99/99"_s : dayAfter(date2);
    for (const MadeLine &l : lines) {
        storeTime[l.store] = Money::require(Money::add(storeTime.value(l.store), l.time));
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
    QHash<int, QPair<qint64, qint64>> storeCosts;
    for (const MadeLine &l : lines) {
        if (!storeCosts.contains(l.store)) {
            const DataSet accounts = c.db().query(
                u"SELECT IDACC4CostSalary, IDACC4CostOverHead FROM Store WHERE KeyNum = :key"_s,
                {{u"key"_s, l.store}});
            const QVariantList a = accounts.allRows().value(0, {0, 0});
            storeCosts.insert(l.store, {balanceOf(c, a.at(0).toLongLong(), date1, date2),
                                        balanceOf(c, a.at(1).toLongLong(), date1, date2)});
        }
        const auto [salary, overhead] = storeCosts.value(l.store);
        const DataSet goods = c.db().query(
            u"SELECT s.shakhes, s.name, s.code, COALESCE(b.CostTime, 0) FROM MainStuff s "
              "LEFT JOIN MainMaterial4Stuff b ON b.Id = :bill WHERE s.id = :goods"_s,
            {{u"goods"_s, l.goods}, {u"bill"_s, l.bill}});
        const QVariantList g = goods.allRows().value(0, {0, QString(), 0, 0});
        const qint64 salaryShare = shareOf(salary, l.time, storeTime.value(l.store));
        const qint64 overheadShare = shareOf(overhead, l.time, storeTime.value(l.store));
        const qint64 total =
            Money::require(Money::add(Money::require(Money::add(l.materials, salaryShare)), overheadShare));
        const MovingAverageCost::Position first = before.value(l.goods).position;
        const MovingAverageCost::Position last = after.value(l.goods).position;
        const Sold s = sold.value(l.goods);
        const qint64 rate = s.quantity > 0 ? shareOf(s.cost, MovingAverageCost::kQuantityScale, s.quantity) : 0;
        out.appendRow({l.idMain, l.goods, l.bill, g.at(0), g.at(1), g.at(2), g.at(3), unitsOf(first.quantity),
                       first.value, l.quantity, l.time, l.materials, salary, salaryShare, overhead, overheadShare,
                       total, unitsOf(last.quantity), last.value, unitsOf(s.quantity), rate, s.cost});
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
