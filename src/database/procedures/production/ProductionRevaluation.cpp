/*
 * Recosts a period's productions from the kardex and then carries the new values into their
 * vouchers. revalue() loads the made rows, lets costComponents reprice the components and add
 * their values to those rows in memory, and derives each made row's unit cost from the total. Only
 * changed costs are written, and the earliest date among them tells the caller from where the
 * kardex is affected. repostVouchers() reads the stored fees again, so it has to run after the
 * costs have settled. Quantities and fees are handled as whole ten-thousandths, values as whole
 * rials.
 */
#include "database/procedures/production/ProductionRevaluation.h"

#include "database/procedures/NamedStatement.h"
#include "database/procedures/documents/AutoPosting.h"
#include "database/procedures/production/AverageCostAsOf.h"
#include "database/vocabulary/MovingAverageCost.h"
#include "database/vocabulary/ProductionCodes.h"
#include "platform/data/Database.h"
#include "platform/money/Money.h"
#include "platform/money/WideInteger.h"

#include <QList>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kProduction = 67002;

using Rule = MovingAverageCost::Rule;

// quantity × fee as the kardex values a production's row.
qint64 valueOf(qint64 quantity, qint64 fee)
{
    // Valued on a fresh MovingAverageCost, so the result depends on this row alone: a quantity of
    // 25000 (2.5 units) at a fee of 40000 (4 rials) is worth 10 rials.
    return MovingAverageCost().apply(Rule::ReceiptAtOwnFee, quantity, fee, 0,
                                     MovingAverageCost::valueRounding(kProduction));
}

// The unit cost, in ten-thousandths of a rial, that brings the quantity
// nearest to the value.
qint64 feeFor(qint64 value, qint64 quantity)
{
    // Both scales are multiplied in because the quantity and the resulting fee are each in
    // ten-thousandths. A value of 100 over 30000 (3 units) gives 333333, or 33.3333 rials. Wide is
    // needed since the scaled value passes 64 bits from about 92 billion rials. The quantity must
    // not be 0; revalue() skips such rows.
    const WideInteger::Wide scale = WideInteger::Wide(MovingAverageCost::kQuantityScale) * MovingAverageCost::kFeeScale;
    return Money::require(WideInteger::narrow(
        WideInteger::roundedQuotient(WideInteger::Wide(value) * scale, quantity, Rounding::Rule::HalfAwayFromZero)));
}

void earliest(QString &date, const QString &candidate)
{
    if (date.isEmpty() || candidate < date)
        date = candidate;
}

} // namespace

// A QHash keeps no order, so the ids are also appended to order, sorted by production and then
// row. freeTextFee is the sum of the bill's free-text row costs, taken as an amount per unit made.
QHash<qint64, ProductionRevaluation::MadeRow> ProductionRevaluation::madeRows(QList<qint64> &order)
{
    NamedStatement rows(m_db,
                        u"SELECT r.id, r.Id_Main, h.DocDate, r.ValueUnit01, r.Fee, "
                        "COALESCE((SELECT SUM(m.Fee4Row) FROM RowMaterial4Stuff m "
                        "WHERE m.Id_Main = r.Id_MainMaterial4Stuff AND m.Id_Stuff = :free), 0) "
                        "FROM RowMadeStuff r JOIN MainMadeStuff h ON h.id = r.Id_Main "
                        "WHERE h.YearsID = :years AND h.ID_Input = :kind AND r.Id_Stuff <> :free "
                        "ORDER BY r.Id_Main, r.id"_s,
                        {{u"years"_s, m_years}, {u"kind"_s, kProduction}, {u"free"_s, ProductionCodes::kFreeTextStuff}});
    QHash<qint64, MadeRow> out;
    while (rows.next()) {
        const PreparedStatement &r = rows.row();
        MadeRow m;
        m.id = r.integer(0);
        m.production = r.integer(1);
        m.date = r.value(2).toString();
        m.quantity = MovingAverageCost::quantityOf(r.value(3).toDouble());
        m.fee = MovingAverageCost::feeOf(r.value(4));
        m.freeTextFee = MovingAverageCost::feeOf(r.value(5));
        out.insert(m.id, m);
        order << m.id;
    }
    return out;
}

// Adds into the made rows it is given, so it runs once on freshly loaded ones; a second run on the
// same hash would count the components twice.
QString ProductionRevaluation::costComponents(QHash<qint64, MadeRow> &made, const QHash<qint64, qint64> &firstRowOf)
{
    NamedStatement rows(m_db,
                        u"SELECT s.id, s.Id_RowMadeStuff, h.id, h.DocDate, s.ValueUnit01, s.Fee, %1 "
                        "FROM RowSubMadeStuff s JOIN MainMadeStuff h ON h.id = s.ID_MainMadeStuff "
                        "WHERE h.YearsID = :years AND h.ID_Input = :kind AND s.Id_Stuff <> :free "
                        "ORDER BY h.id, s.id"_s.arg(averageCostOnDate(
                            u"s.Id_Stuff"_s, u"h.DocDate"_s, u"NOT (k.SourceKind IN (2, 3) AND k.IdMain = h.id)"_s)),
                        {{u"years"_s, m_years}, {u"kind"_s, kProduction}, {u"free"_s, ProductionCodes::kFreeTextStuff}});
    struct Change
    {
        qint64 row;
        qint64 fee;
    };
    QList<Change> changes;
    QString from;
    while (rows.next()) {
        const PreparedStatement &r = rows.row();
        // Column 6 is the average that averageCostOnDate puts in place of %1, while column 5 is
        // the fee stored so far.
        const qint64 fee = MovingAverageCost::feeOf(r.value(6));
        const qint64 value = valueOf(MovingAverageCost::quantityOf(r.value(4).toDouble()), fee);
        // A component naming no made row belongs to its production's first.
        const qint64 owner = made.contains(r.integer(1)) ? r.integer(1) : firstRowOf.value(r.integer(2));
        // A component whose production has no made row in the hash adds its value to none, but its
        // own fee is still brought up to date below.
        if (made.contains(owner)) {
            MadeRow &m = made[owner];
            m.componentsValue = Money::require(Money::add(m.componentsValue, value));
            m.hasComponents = true;
        }
        // Compared as whole ten-thousandths, so differences below the stored precision do not
        // count as changes and cannot keep the caller's repeated walks going.
        if (fee != MovingAverageCost::feeOf(r.value(5))) {
            changes << Change{r.integer(0), fee};
            earliest(from, r.value(3).toString());
        }
    }
    // The updates wait until the query has been read to its end, so they do not alter
    // RowSubMadeStuff while it is still being stepped through.
    for (const Change &c : changes)
        setFee(u"RowSubMadeStuff"_s, c.row, c.fee);
    return from;
}

QString ProductionRevaluation::revalue()
{
    QList<qint64> order;
    QHash<qint64, MadeRow> made = madeRows(order);
    if (made.isEmpty())
        return QString();
    QHash<qint64, qint64> firstRowOf;
    // The ids come sorted within a production, so the first one met is its lowest row id.
    for (qint64 id : order)
        if (!firstRowOf.contains(made.value(id).production))
            firstRowOf.insert(made.value(id).production, id);
    QString from = costComponents(made, firstRowOf);
    for (qint64 id : order) {
        const MadeRow &m = made.value(id);
        // Rows without components keep their stored cost, and a quantity of 0 or less gives no
        // unit cost to derive.
        if (!m.hasComponents || m.quantity <= 0)
            continue;
        // With components worth 700, 3 units made and a free-text fee of 100 rials a unit, the
        // value is 700 + 300 = 1000 and the fee 333.3333.
        const qint64 value = Money::require(Money::add(m.componentsValue, valueOf(m.quantity, m.freeTextFee)));
        const qint64 fee = feeFor(value, m.quantity);
        if (fee == m.fee)
            continue;
        setFee(u"RowMadeStuff"_s, m.id, fee);
        // The date may already come from a changed component; the earlier of the two is kept.
        earliest(from, m.date);
    }
    return from;
}

void ProductionRevaluation::setFee(const QString &table, qint64 row, qint64 fee)
{
    // The table name is put into the statement text, as a name cannot be bound, so it must be a
    // fixed one such as the two passed in this class. FeeAVG, Fee and Fee4Row are written together
    // to stay in step.
    m_db.exec(u"UPDATE %1 SET FeeAVG = :fee, Fee = :fee, Fee4Row = :fee * ValueUnit01 WHERE id = :id"_s.arg(table),
              {{u"fee"_s, MovingAverageCost::feeText(fee)}, {u"id"_s, row}});
}

// The save writes one pair a made row, in the order of the rows, the
// made-goods row first: each pair takes its row's value. A production whose
// rows and pairs no longer match one to one is left as it stands.
void ProductionRevaluation::repostVouchers()
{
    const QVariantMap period{{u"years"_s, m_years}, {u"kind"_s, kProduction}};
    QHash<qint64, QList<qint64>> values;
    QHash<qint64, qint64> voucherOf;
    // Ordered by row id, so that a value's position in its list is the position of its voucher
    // pair. Free-text rows are not filtered out here, unlike in madeRows.
    NamedStatement made(m_db,
                        u"SELECT r.Id_Main, h.ID_Doc, r.ValueUnit01, r.Fee FROM RowMadeStuff r "
                        "JOIN MainMadeStuff h ON h.id = r.Id_Main WHERE h.YearsID = :years AND h.ID_Input = :kind "
                        "AND h.ID_Doc > 0 ORDER BY r.Id_Main, r.id"_s,
                        period);
    while (made.next()) {
        const PreparedStatement &r = made.row();
        values[r.integer(0)] << valueOf(MovingAverageCost::quantityOf(r.value(2).toDouble()),
                                        MovingAverageCost::feeOf(r.value(3)));
        voucherOf.insert(r.integer(0), r.integer(1));
    }
    QHash<qint64, QList<QVariantList>> pairs;
    // The join takes only entries that stand in the voucher the production names now and that
    // carry its id and kind. Ordering by entry id puts the two entries of a pair side by side.
    NamedStatement posted(m_db,
                          u"SELECT d.Id_InpUnit, d.id, d.RialBed, d.RialBes FROM RowDoc d "
                          "JOIN MainMadeStuff h ON h.id = d.Id_InpUnit AND h.ID_Doc = d.Id_Main "
                          "WHERE d.InpUnit_Code = :kind AND h.YearsID = :years AND h.ID_Input = :kind "
                          "ORDER BY d.Id_InpUnit, d.id"_s,
                          period);
    while (posted.next()) {
        const PreparedStatement &r = posted.row();
        pairs[r.integer(0)] << QVariantList{r.integer(1), r.integer(2), r.integer(3)};
    }
    for (auto it = pairs.cbegin(); it != pairs.cend(); ++it) {
        const QList<qint64> rowValues = values.value(it.key());
        if (it.value().size() != 2 * rowValues.size())
            continue;
        AutoPosting posting(m_db, {voucherOf.value(it.key()), kProduction, it.key(), 0});
        for (qsizetype i = 0; i < it.value().size(); ++i) {
            // Entries 0 and 1 belong to the first made row, 2 and 3 to the second, and so on; the
            // size check above keeps the index within the list.
            const qint64 value = rowValues.at(i / 2);
            // For a value of 500 the even entry is debited 500 and the odd one credited 500; for
            // -500 the sides swap and the amount stays positive.
            const bool debit = (i % 2 == 0) == (value >= 0);
            const qint64 amount = value >= 0 ? value : -value;
            const QVariantList &row = it.value().at(i);
            const qint64 bed = debit ? amount : 0;
            const qint64 bes = debit ? 0 : amount;
            // An entry that already holds its amounts is left alone, so a repeated run over
            // unchanged costs writes nothing.
            if (row.at(1).toLongLong() == bed && row.at(2).toLongLong() == bes)
                continue;
            posting.checkTotals(bed, bes);
            m_db.exec(u"UPDATE RowDoc SET RialBed = :bed, RialBes = :bes WHERE id = :id"_s,
                      {{u"bed"_s, bed}, {u"bes"_s, bes}, {u"id"_s, row.at(0)}});
        }
    }
}
