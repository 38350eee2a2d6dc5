#include "database/procedures/goods/StockProcedures.h"

#include "database/procedures/goods/DocumentStockValue.h"
#include "database/procedures/goods/StockRecomputation.h"
#include "database/procedures/invoices/StockValuePostings.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Both switches are taken and both figures always recomputed: an issue's
// value depends on the running quantity (zero stock costs it at 0), so
// quantities and values are one walk. Both units are carried in that walk.
const QStringList kSwitches{u"@WhatUnit"_s, u"@TS4_AVGFee"_s, u"@YearsID_In"_s};

int yearsOf(ProcedureContext &c)
{
    return c.integer(u"@YearsID_In"_s);
}

// The rule of every walk (MovingAverageCost): a goods item's movements are
// walked in date and entry order from the first changed date, starting from
// the kardex row before that date or the period's opening stock. Receipts
// (purchases, store receipts, made goods, a count's surplus, a transfer's
// destination) come in at their own fee; sales returns come back at the
// running average; issues (sales, store issues, consumed components, a
// count's shortage, a transfer's source) go out at the running average,
// value x quantity / remaining quantity, rounded once, half away from zero;
// purchase returns go out at their own fee (OutedFee). The average is
// remaining value / remaining quantity while the quantity is above 0 and 0
// at zero or negative stock, so an issue there is costed at 0 (a purchase
// return still at its own fee), and a later receipt restarts the average
// from the remaining value, which may be non-zero at zero quantity.
//
// @IdStuff one goods item from @StartDate; otherwise the goods of the goods
// document @IdWorkStuff from their first changed date; otherwise every goods
// item from @StartDate (the full re-post). @EndDate is taken and not used: a
// later running figure depends on every earlier one, so a walk always goes
// on to the item's last movement.
DataSet auUpDateRemainStuff(ProcedureContext &c)
{
    StockRecomputation stock(c.db(), yearsOf(c));
    const qint64 goods = c.int64(u"@IdStuff"_s);
    const qint64 document = c.int64(u"@IdWorkStuff"_s);
    const QString from = c.text(u"@StartDate"_s).trimmed();
    if (goods > 0)
        stock.goodsFrom(goods, from);
    else if (document > 0)
        stock.document(document, false);
    else
        stock.everything(from);
    return DataSet::expr1(1);
}

QList<qint64> goodsUnder(Database &db, qint64 group)
{
    QList<qint64> out;
    const DataSet rows = db.query(u"SELECT id FROM MainStuff WHERE ID_Up = :up"_s, {{u"up"_s, group}});
    for (const QVariantList &row : rows.allRows())
        out << row.at(0).toLongLong();
    return out;
}

QList<qint64> goodsOfStore(Database &db, qint64 key)
{
    QList<qint64> out;
    const DataSet rows = db.query(u"SELECT id FROM MainStuff WHERE SubStuff = 1 AND (CodeAnbar4Stuff01 = :key "
                                  "OR IDStore LIKE :listed)"_s,
                                  {{u"key"_s, key}, {u"listed"_s, u"%,"_s + QString::number(key) + u",%"_s}});
    for (const QVariantList &row : rows.allRows())
        out << row.at(0).toLongLong();
    return out;
}

// @IdStuff: "MadeStuff" the goods of the production @IdWorkStuff; "IDUpStuff"
// the goods of the group @IdWorkStuff; "CodeStore" the goods of the store
// key @IdWorkStuff; otherwise a comma list of goods ids of any length, each
// from the first date the goods document @IdWorkStuff changed it (from the
// period's start without a document).
DataSet auUpDateRemainStuff4Custom(ProcedureContext &c)
{
    StockRecomputation stock(c.db(), yearsOf(c));
    const QString list = c.text(u"@IdStuff"_s).trimmed();
    const qint64 document = c.int64(u"@IdWorkStuff"_s);
    if (list.compare(u"MadeStuff"_s, Qt::CaseInsensitive) == 0)
        stock.document(document, true);
    else if (list.compare(u"IDUpStuff"_s, Qt::CaseInsensitive) == 0)
        stock.listedGoods(goodsUnder(c.db(), document), 0, false);
    else if (list.compare(u"CodeStore"_s, Qt::CaseInsensitive) == 0)
        stock.listedGoods(goodsOfStore(c.db(), document), 0, false);
    else
        stock.listedGoods(StockRecomputation::idsOf(list), document, false);
    return DataSet::expr1(1);
}

// The invoices a settlement of pre-invoices made (each names its
// pre-invoice and carries the number the settlement kept): each one's goods
// from their first changed date, and each one's cost posted at the value its
// rows moved at. Answers how many invoices were recomputed.
DataSet auUpDateRemainStuffPreSell2SaleBuy(ProcedureContext &c)
{
    const DataSet made = c.db().query(
        u"SELECT DISTINCT s.id, s.YearsID FROM Payment4Sale p "
        "JOIN MainWorkOnStuff s ON s.IdReference = p.IDMainWorkStuff AND s.Id_WokInput = p.IDWork_4Sale "
        "AND s.ID_Input IN (6, 7) WHERE p.ID_Main = :settlement AND p.IDWork_4Sale > 0"_s,
        {{u"settlement"_s, c.int64(u"@IDMain_Payment4Sale_In"_s)}});
    // A made sale posts its cost in the settlement's voucher, as a sale saved
    // from its form posts it in its own.
    for (const QVariantList &row : made.allRows()) {
        StockRecomputation(c.db(), row.at(1).toInt()).document(row.at(0).toLongLong(), false);
        StockValuePostings(c.db()).postInItsVoucher(row.at(0).toLongLong());
    }
    return DataSet::expr1(made.RecordCount());
}

} // namespace

void registerStockProcedures(ProcedureRegistry &registry)
{
    registry.add(u"AU_UpDateRemainStuff"_s,
                 QStringList{u"@IdStuff"_s, u"@StartDate"_s, u"@EndDate"_s, u"@IdWorkStuff"_s} + kSwitches,
                 auUpDateRemainStuff);
    registry.add(u"AU_UpDateRemainStuff_4Custom"_s, QStringList{u"@IdStuff"_s, u"@IdWorkStuff"_s} + kSwitches,
                 auUpDateRemainStuff4Custom);
    registry.add(u"AU_UpDateRemainStuff_PreSell2SaleBuy"_s, {u"@IDMain_Payment4Sale_In"_s},
                 auUpDateRemainStuffPreSell2SaleBuy);
    DocumentStockValue::registerProcedure(registry);
}
