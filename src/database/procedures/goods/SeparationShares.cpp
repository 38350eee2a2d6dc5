/*
 * Turns the sub-row id that each part movement carries into that part's share of the value its
 * made row left at. Ids are read in blocks, the answer is walked one made row at a time, and split
 * divides each value with integers alone. The made row's kardex row must already hold its outgoing
 * value, because a missing one reads as 0 and gives shares of 0.
 */
#include "database/procedures/goods/SeparationShares.h"

#include "database/vocabulary/MovingAverageCost.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <numeric>

using namespace Qt::Literals::StringLiterals;

namespace {

__extension__ typedef __int128 Wide;

// Sub-rows one read asks for.
constexpr int kRowsPerRead = 200;

} // namespace

QList<qint64> SeparationShares::split(qint64 value, const QList<Part> &parts)
{
    QList<Wide> weights;
    Wide total = 0;
    for (const Part &p : parts) {
        // A quantity or fee below zero weighs nothing, so no weight is negative.
        weights << Wide(std::max<qint64>(p.quantity, 0)) * std::max<qint64>(p.fee, 0);
        total += weights.last();
    }
    if (total == 0) {
        weights.clear();
        for (const Part &p : parts) {
            weights << Wide(std::max<qint64>(p.quantity, 0));
            total += weights.last();
        }
    }
    QList<qint64> shares(parts.size(), 0);
    // Without any quantity there is nothing to share by, and the division below needs a total
    // above 0.
    if (total == 0 || value == 0)
        return shares;
    // Shared as a positive value; a negative one (never at the average, but
    // a kardex may hold it) is shared the same way with its sign.
    const bool negative = value < 0;
    const Wide whole = negative ? -Wide(value) : Wide(value);
    QList<QPair<Wide, int>> remainders;
    Wide given = 0;
    for (int i = 0; i < parts.size(); ++i) {
        const Wide product = whole * weights.at(i);
        // A value of 10 over weights 3, 3 and 1 gives 4, 4 and 1 with remainders 2, 2 and 3; the
        // one rial left goes to the third part, which ends at 2.
        shares[i] = qint64(product / total);
        given += shares.at(i);
        remainders.append({product % total, i});
    }
    std::stable_sort(remainders.begin(), remainders.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; given < whole && i < remainders.size(); ++i, ++given)
        ++shares[remainders.at(i).second];
    if (negative)
        for (qint64 &s : shares)
            s = -s;
    return shares;
}

void SeparationShares::apply(QList<StockMovement *> parts)
{
    if (parts.isEmpty())
        return;
    QSet<qint64> subRows;
    for (const StockMovement *m : std::as_const(parts))
        subRows.insert(m->givenValue);
    const QList<qint64> ids = subRows.values();
    QHash<qint64, qint64> shareOf;
    // A made row whose parts fall in two blocks is worked out in both, from all its parts each
    // time.
    for (qsizetype at = 0; at < ids.size(); at += kRowsPerRead) {
        const QList<qint64> part = ids.mid(at, kRowsPerRead);
        QVariantMap params{{u"years"_s, m_years}, {u"free"_s, ProductionCodes::kFreeTextStuff}};
        QStringList marks;
        for (int i = 0; i < part.size(); ++i) {
            params.insert(u"r%1"_s.arg(i), part.at(i));
            marks << u":r%1"_s.arg(i);
        }
        // Every part of the made rows these sub-rows belong to, beside the
        // value their made row left at.
        const DataSet rows = m_db.query(
            u"SELECT s.id, s.Id_RowMadeStuff, s.ValueUnit01, s.Fee, COALESCE(k.OutRowFee, 0) FROM RowSubMadeStuff s "
            "LEFT JOIN StuffKardex k ON k.YearsID = :years AND k.IdMain = s.ID_MainMadeStuff AND k.SourceKind = 2 "
            "AND k.WorkRowid = s.Id_RowMadeStuff "
            "WHERE s.Id_Stuff <> :free AND s.Id_RowMadeStuff IN (SELECT t.Id_RowMadeStuff FROM RowSubMadeStuff t "
            "WHERE t.id IN (%1)) ORDER BY s.Id_RowMadeStuff, s.id"_s.arg(marks.join(u", "_s)),
            params);
        const QList<QVariantList> all = rows.allRows();
        for (qsizetype from = 0; from < all.size();) {
            qsizetype to = from;
            QList<Part> weights;
            // Needs the rows of one made row side by side, which the query's order gives.
            while (to < all.size() && all.at(to).at(1) == all.at(from).at(1)) {
                weights << Part{MovingAverageCost::quantityOf(all.at(to).at(2).toDouble()),
                                qint64(std::llround(all.at(to).at(3).toDouble()))};
                ++to;
            }
            const QList<qint64> shares = split(all.at(from).at(4).toLongLong(), weights);
            for (qsizetype i = from; i < to; ++i)
                shareOf.insert(all.at(i).at(0).toLongLong(), shares.at(i - from));
            from = to;
        }
    }
    // From here givenValue is the share and no longer the id, so a second call on the same
    // movements would look up the wrong key. An id the query did not bring gets 0.
    for (StockMovement *m : std::as_const(parts))
        m->givenValue = shareOf.value(m->givenValue);
}
