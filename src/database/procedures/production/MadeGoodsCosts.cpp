/*
 * Works out what the made goods of a date range cost from the stored production rows and the
 * ledger. The rows are folded into one line per store and good, and a second pass over the lines
 * splits each store's two account balances by making time. That pass needs the complete making
 * time of a store, so the times are totalled before it starts. Times and amounts are whole numbers
 * checked through Money::require, while the quantity stays a double.
 */
#include "database/procedures/production/MadeGoodsCosts.h"

#include "database/procedures/NonNullText.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureContext.h"
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"
#include "platform/money/Rounding.h"
#include "platform/money/WideInteger.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr auto kRule = Rounding::Rule::HalfEven;

// The made rows of the range, oldest first, each with its bill's making
// time per unit (a production without a bill has none).
DataSet madeRows(ProcedureContext &c, const QString &date1, const QString &date2)
{
    // The date tests need text that is not null: in SQL a null would make both sides of the OR
    // null and drop every row. The ORDER BY matters to madeLines, which lets later rows overwrite
    // the bill and production of earlier ones.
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
QList<MadeGoodsCosts::Line> madeLines(const DataSet &rows)
{
    QList<MadeGoodsCosts::Line> lines;
    // Holds each line's position in the list rather than a pointer to it, since an append can move
    // the lines in memory.
    QHash<QPair<int, qint64>, qsizetype> at;
    for (const QVariantList &r : rows.allRows()) {
        const QPair<int, qint64> key{r.at(0).toInt(), r.at(1).toLongLong()};
        auto found = at.find(key);
        if (found == at.end()) {
            found = at.insert(key, lines.size());
            MadeGoodsCosts::Line line;
            line.store = key.first;
            line.goods = key.second;
            lines.append(line);
        }
        MadeGoodsCosts::Line &line = lines[*found];
        line.bill = r.at(2).toLongLong();
        line.idMain = r.at(3).toLongLong();
        const double quantity = r.at(4).toDouble();
        line.quantity += quantity;
        // Each row is rounded before it is added: two rows of 0.5 at 5 seconds a unit come to 2.5,
        // so 2 each and 4 in all, where a single row of 1 gives 5.
        line.time = Money::require(Money::add(line.time, MadeGoodsCosts::makingTime(quantity, r.at(6).toLongLong())));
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
    // A SUM over no rows is null, so COALESCE makes the balance of an account without entries 0.
    // Debits of 900 against credits of 250 give 650; larger credits give a negative balance, and
    // with it negative shares.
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

} // namespace

qint64 MadeGoodsCosts::makingTime(double quantity, qint64 perUnit)
{
    // A quantity without a Decimal form reaches Money::require as nullopt, not as a time of 0.
    const auto exact = Decimal::fromDouble(quantity);
    return Money::require(exact ? exact->times(perUnit, kRule) : std::nullopt);
}

qint64 MadeGoodsCosts::shareOf(qint64 amount, qint64 part, qint64 whole)
{
    if (whole == 0)
        return 0;
    using WideInteger::Wide;
    // The product is formed in Wide because it can pass 64 bits before the division brings it down
    // again, as 10^12 times 10^7 does. An exact half goes to the even neighbour: 5 × 1 ÷ 2 gives
    // 2, and 7 × 1 ÷ 2 gives 4.
    return Money::require(
        WideInteger::narrow(WideInteger::roundedQuotient(Wide(amount) * Wide(part), Wide(whole), kRule)));
}

QList<MadeGoodsCosts::Line> MadeGoodsCosts::of(ProcedureContext &c)
{
    const QString date1 = nonNullText(c.text(u"@DocDate01"_s).trimmed());
    const QString date2 = nonNullText(c.text(u"@DocDate02"_s).trimmed());
    QList<Line> lines = madeLines(madeRows(c, date1, date2));

    QHash<int, qint64> storeTime;
    for (const Line &l : lines)
        storeTime[l.store] = Money::require(Money::add(storeTime.value(l.store), l.time));
    QHash<int, QPair<qint64, qint64>> storeCosts;
    for (Line &l : lines) {
        // The accounts and their balances are read once per store, at its first line, and reused
        // for its other goods.
        if (!storeCosts.contains(l.store)) {
            const DataSet accounts = c.db().query(
                u"SELECT IDACC4CostSalary, IDACC4CostOverHead FROM Store WHERE KeyNum = :key"_s,
                {{u"key"_s, l.store}});
            // A key without a Store row falls back to two zero accounts, for which balanceOf
            // answers 0.
            const QVariantList a = accounts.allRows().value(0, {0, 0});
            storeCosts.insert(l.store, {balanceOf(c, a.at(0).toLongLong(), date1, date2),
                                        balanceOf(c, a.at(1).toLongLong(), date1, date2)});
        }
        std::tie(l.salary, l.overhead) = storeCosts.value(l.store);
        // The costTime read here is the latest bill's alone, while the line's time was summed with
        // each row's own bill: 2 units at 60 and then 3 at 50 give a time of 270 but a costTime of
        // 50.
        const DataSet goods = c.db().query(
            u"SELECT s.shakhes, s.name, s.code, COALESCE(b.CostTime, 0) FROM MainStuff s "
              "LEFT JOIN MainMaterial4Stuff b ON b.Id = :bill WHERE s.id = :goods"_s,
            {{u"goods"_s, l.goods}, {u"bill"_s, l.bill}});
        const QVariantList g = goods.allRows().value(0, {0, QString(), 0, 0});
        l.shakhes = g.at(0).toLongLong();
        l.name = g.at(1).toString();
        l.code = g.at(2).toLongLong();
        l.costTime = g.at(3).toLongLong();
        // A line with 270 of its store's 1080 seconds takes 1000 of a balance of 4000. Shares are
        // rounded one by one and need not add up to the balance: 100 over three equal times gives
        // 33 each.
        l.salaryShare = shareOf(l.salary, l.time, storeTime.value(l.store));
        l.overheadShare = shareOf(l.overhead, l.time, storeTime.value(l.store));
        l.total = Money::require(
            Money::add(Money::require(Money::add(l.materials, l.salaryShare)), l.overheadShare));
    }
    return lines;
}
