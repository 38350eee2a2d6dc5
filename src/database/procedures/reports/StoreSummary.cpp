/*
 * Builds one row per goods item from its opening stock, its movements in a range and its closing
 * stock. run selects the goods through StoreGoodsScope, hands their ids to KardexValueWalk in one
 * call, then turns each item's figures into cells, with StoreMovements supplying the side totals
 * and the split by operation. Cells meet the headings of columns() by position only, so a heading
 * and its cell must be added or moved together.
 */
#include "database/procedures/reports/StoreSummary.h"

#include "database/procedures/goods/KardexValueWalk.h"
#include "database/procedures/reports/StoreGoodsScope.h"
#include "database/procedures/reports/StoreMovements.h"
#include "platform/data/Database.h"
#include "platform/data/ProcedureRegistry.h"

using namespace Qt::Literals::StringLiterals;

namespace {

double units(qint64 tenThousandths)
{
    return MovingAverageCost::quantityText(tenThousandths);
}

} // namespace

const QStringList &StoreSummary::columns()
{
    static const QStringList names = QStringList{u"Id"_s,           u"shakhes"_s,        u"name"_s,
                                                 u"NmUnit01"_s,     u"CodeStuff"_s,      u"FirstStore"_s,
                                                 u"SumFirstFee"_s,  u"SumInpUnit"_s,     u"SumInpFee"_s,
                                                 u"SumAllCountInp"_s, u"SumAllFeeInp"_s, u"RemainUnit01"_s,
                                                 u"SumFeeRemain"_s, u"FinalFeeStuff4Sale"_s, u"SumAllWorkStuff"_s,
                                                 u"SumOutUnit"_s,   u"SumOutFee"_s,      u"AvgFee"_s}
                                     + StoreMovements::names();
    return names;
}

DataSet StoreSummary::run(const Request &r, Returns returns)
{
    DataSet out(columns());
    // Without a positive r.up nothing is queried, and the answer is the headings with no rows.
    if (r.up <= 0)
        return out;
    const StoreGoodsScope scope = StoreGoodsScope::of(r.level, r.up, r.activeOnly);
    // Both joins are LEFT joins so that an item without a detail row or a unit is still listed,
    // with an empty unit name.
    const DataSet goods = m_db.query(u"SELECT s.id, s.shakhes, s.name, COALESCE(n1.name, '') AS unit, s.code FROM "_s
                                         + scope.from
                                         + u"LEFT JOIN DetailStuff d ON d.Id_Stuff = s.id "
                                           "LEFT JOIN StuffUnit n1 ON n1.id = d.id_stuffunit_01 WHERE "_s
                                         + scope.where + u" ORDER BY s.code, s.id"_s,
                                     scope.values);
    QList<qint64> ids;
    for (const QVariantList &row : goods.allRows())
        ids << row.at(0).toLongLong();
    const QHash<qint64, KardexValueWalk::Figures> walked =
        KardexValueWalk(m_db, r.years, scope.idsSql(), scope.values).run(ids, r.start, r.end, r.typeFee);
    for (const QVariantList &row : goods.allRows()) {
        // An item the walk returned nothing for gets default figures here, so it keeps its row.
        const KardexValueWalk::Figures f = walked.value(row.at(0).toLongLong());
        const StoreMovements moved(f, returns == Returns::Netted);
        const StoreMovements::Flow in = moved.incoming(), outgoing = moved.outgoing();
        // An opening value of 500 and 300 coming in make 800 available; a closing value of 600
        // then leaves 200 for FinalFeeStuff4Sale.
        const qint64 available = f.opening.value + in.value;
        // SumAllWorkStuff is worked from f, not from the two sides, so netting the returns does
        // not lower the quantity moved.
        QVariantList cells{row.at(0),
                           row.at(1),
                           row.at(2).toString(),
                           row.at(3).toString(),
                           row.at(4),
                           units(f.opening.quantity),
                           f.opening.value,
                           units(in.quantity),
                           in.value,
                           units(f.opening.quantity + in.quantity),
                           available,
                           units(f.closing.quantity),
                           f.closing.value,
                           available - f.closing.value,
                           units(f.inQuantity + f.outQuantity),
                           units(outgoing.quantity),
                           outgoing.value,
                           f.average};
        // Each column gives two cells, quantity before value, as names() puts Count before SumFee.
        for (int c = 0; c < StoreMovements::kColumns; ++c) {
            const StoreMovements::Flow &flow = moved.at(StoreMovements::Column(c));
            cells << units(flow.quantity) << flow.value;
        }
        out.appendRow(cells);
    }
    return out;
}
