/*
 * Reprices the made rows of one production from its consumed rows, which must already be stored
 * with their quantities and fees, by summing the consumed values per made row and then dividing
 * each sum by the made quantity.
 */
#include "database/procedures/production/MadeRowCost.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QHash>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;

double toFourDecimals(double value)
{
    return QString::number(value, 'f', 4).toDouble();
}

} // namespace

qint64 MadeRowCost::consumedValue(double quantity, double fee)
{
    // A fresh walk for each call, so no earlier row's stock or average bears on the value.
    MovingAverageCost walk;
    return walk.apply(MovingAverageCost::Rule::IssueAtOwnFee, MovingAverageCost::quantityOf(quantity),
                                    MovingAverageCost::feeOf(fee), 0, MovingAverageCost::valueRounding(kProduction));
}

void MadeRowCost::costRowsOf(qint64 productionId)
{
    QHash<qint64, qint64> consumed;
    const DataSet parts = m_db.query(u"SELECT Id_RowMadeStuff, ValueUnit01, Fee FROM RowSubMadeStuff "
                                     "WHERE ID_MainMadeStuff = :main"_s,
                                     {{u"main"_s, productionId}});
    for (const QVariantList &p : parts.allRows())
        consumed[p.at(0).toLongLong()] += consumedValue(p.at(1).toDouble(), p.at(2).toDouble());
    const DataSet made =
        m_db.query(u"SELECT id, ValueUnit01 FROM RowMadeStuff WHERE Id_Main = :main"_s, {{u"main"_s, productionId}});
    for (const QVariantList &r : made.allRows()) {
        const qint64 row = r.at(0).toLongLong();
        const double quantity = r.at(1).toDouble();
        // A zero quantity is skipped because the sum could not be divided by it.
        if (!consumed.contains(row) || quantity == 0)
            continue;
        // A sum of 100 over 3 units stores a fee of 33.3333 and a row cost of 99.9999, which
        // rounds back to 100.
        const double fee = toFourDecimals(double(consumed.value(row)) / quantity);
        m_db.exec(u"UPDATE RowMadeStuff SET Fee = :fee, Fee4Row = :cost WHERE id = :id"_s,
                  {{u"fee"_s, fee}, {u"cost"_s, fee * quantity}, {u"id"_s, row}});
    }
}
