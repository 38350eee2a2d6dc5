/*
 * Replays stock movements to get each goods item's opening, in-range totals, closing and average.
 * A single query reads every item's rows from the period's start up to the end date, and each item
 * keeps its own running cost, seeded with its opening stock. Rows before the range only move the
 * opening forward, while later ones are summed in total and by origin.
 */
#include "database/procedures/goods/KardexValueWalk.h"

#include "database/procedures/goods/KardexCostBasis.h"
#include "database/procedures/goods/KardexWalkOrder.h"
#include "database/procedures/goods/StuffKardexTable.h"
#include "platform/data/PreparedStatement.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

// The quantity a kardex row moves by its rule, as the kardex's running
// values take it: a receipt at a given value brings in its net quantity.
qint64 quantityOf(Rule rule, const PreparedStatement &row)
{
    using namespace KardexCostBasis;
    // With 10 in and 2 out this gives 8; it turns negative when more goes out than comes in.
    if (rule == Rule::ReceiptAtGivenValue)
        return row.integer(RInQty) - row.integer(ROutQty);
    return MovingAverageCost::isReceipt(rule) ? row.integer(RInQty) : row.integer(ROutQty);
}

} // namespace

void KardexValueWalk::Figures::add(int kind, int source, bool receipt, qint64 quantity, qint64 value)
{
    (receipt ? inQuantity : outQuantity) += quantity;
    (receipt ? inValue : outValue) += value;
    // Kind, source and direction together identify an origin, so movements of 30 and then 20 from
    // the same one leave a single entry of 50.
    for (Origin &o : origins)
        if (o.kind == kind && o.source == source && o.receipt == receipt) {
            o.quantity += quantity;
            o.value += value;
            return;
        }
    origins << Origin{kind, source, receipt, quantity, value};
}

QHash<qint64, KardexValueWalk::Figures> KardexValueWalk::run(const QList<qint64> &goods, const QString &start,
                                                             const QString &end, int typeFee)
{
    StuffKardexTable::Starts starts;
    for (qint64 id : goods)
        starts.insert(id, StuffKardexTable::Start(QString()));
    const QHash<qint64, StuffKardexTable::Standing> openings = StuffKardexTable(m_db, m_years).before(starts);
    QHash<qint64, MovingAverageCost> walks;
    QHash<qint64, Figures> out;
    // Each listed item gets its entry here, so one without movements still closes at its opening.
    for (qint64 id : goods) {
        const MovingAverageCost::Position opening = openings.value(id).position;
        walks.insert(id, MovingAverageCost(opening));
        out[id].opening = opening;
    }
    const QString sql = KardexCostBasis::selectText(u"StuffKardex k"_s, u"k.Id_Stuff IN ("_s + m_goodsSql + u")"_s,
                                                    typeFee)
                        + u" ORDER BY k.Id_Stuff, "_s + QString::fromUtf8(KardexWalkOrder::kForward);
    QVariantMap params = m_goodsValues;
    params.insert(u"years"_s, m_years);
    // The lower bound stays empty even when a start is given, because the average at the start
    // depends on the earlier rows.
    params.insert(u"d1"_s, u""_s);
    params.insert(u"d2"_s, end);
    QVariantList values;
    PreparedStatement read(m_db, PreparedStatement::positional(sql, params, values));
    read.run(values);
    while (read.next()) {
        const qint64 id = read.integer(KardexCostBasis::RGoods);
        // The SELECT and the list are passed separately; rows of goods outside the list are
        // skipped.
        auto walk = walks.find(id);
        if (walk == walks.end())
            continue;
        const KardexCostBasis::Costed cost = KardexCostBasis::costed(read, typeFee);
        const qint64 quantity = quantityOf(cost.rule, read);
        const qint64 value = walk->apply(cost.rule, quantity, cost.ownFee, cost.inValue,
                                         MovingAverageCost::valueRounding(int(read.integer(KardexCostBasis::RKind))));
        Figures &f = out[id];
        // Dates compare as text: with start 1403/02/01, a row of 1403/01/31 replaces the opening
        // and one of 1403/02/01 counts in the range. An empty start puts every row in the range.
        if (QString::fromUtf8(read.utf8(KardexCostBasis::RDate)) < start) {
            f.opening = walk->position();
        } else {
            f.add(int(read.integer(KardexCostBasis::RKind)), int(read.integer(KardexCostBasis::RSource)),
                  MovingAverageCost::isReceipt(cost.rule), quantity, value);
        }
    }
    for (auto it = walks.cbegin(); it != walks.cend(); ++it) {
        Figures &f = out[it.key()];
        f.closing = it.value().position();
        f.average = it.value().average();
    }
    return out;
}
