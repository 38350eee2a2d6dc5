/*
 * Walks kardex rows in order through one MovingAverageCost and writes down what each row moved and
 * what stood after it. FactColumns reads a row's facts, ruleOf picks the cost rule, and next
 * applies it to m_cost, so a row's figures depend on the rows before it. The rows must therefore
 * come in the procedure's order, and a new sequence needs a new object or reset.
 */
#include "goods/kardex/KardexRunningValues.h"

#include "platform/data/DataSet.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

constexpr int kSalesReturn = 15;
constexpr int kPostingStoreReceipt = 601722;
constexpr int kPurchaseReturn = 16;


// The columns of a kardex data set the walk reads, each found once: a
// kardex runs to tens of thousands of rows. -1 where the set has none.
struct FactColumns
{
    explicit FactColumns(const DataSet &rows)
        : kind(rows.fieldIndex(u"ID_Input"_s)), in01(rows.fieldIndex(u"InpUnit01"_s)),
          out01(rows.fieldIndex(u"OutUnit01"_s)), inFee(rows.fieldIndex(u"InpFee"_s)),
          outedFee(rows.fieldIndex(u"OutedFee"_s)), costRule(rows.fieldIndex(u"CostRule"_s)),
          givenValue(rows.fieldIndex(u"GivenValue"_s))
    {
    }

    // The facts of one row; read(column) answers the row's value there.
    template <typename Read>
    KardexRunningValues::Facts of(const Read &read) const
    {
        // A column the set lacks reads as 0, so a set without CostRule leaves the choice to the
        // kind in ruleOf.
        const auto number = [&read](int column) { return column < 0 ? 0.0 : read(column).toDouble(); };
        KardexRunningValues::Facts f;
        f.kind = int(number(kind));
        f.in01 = number(in01);
        f.out01 = number(out01);
        f.inFee = number(inFee);
        f.outedFee = number(outedFee);
        f.costRule = int(number(costRule));
        // Read as a whole number, not through double, so that a very large value keeps its last
        // digits.
        f.givenValue = givenValue < 0 ? 0 : read(givenValue).toLongLong();
        return f;
    }

    int kind, in01, out01, inFee, outedFee, costRule, givenValue;
};

} // namespace

KardexRunningValues::Facts KardexRunningValues::Facts::of(const DataSet &rows)
{
    const QStringList names = rows.fieldNames();
    return FactColumns(rows).of([&rows, &names](int column) { return rows.value(names.at(column)); });
}

MovingAverageCost::Rule KardexRunningValues::ruleOf(const Facts &row)
{
    // A stored number outside this range is not cast to Rule; the row then falls through to the
    // rule of its kind.
    if (row.costRule >= int(Rule::ReceiptAtOwnFee) && row.costRule <= int(Rule::ReceiptAtGivenValue))
        return Rule(row.costRule);
    // Tested before the quantity in, so a purchase return without a rule of its own is an issue
    // even if in01 is above zero.
    if (row.kind == kPurchaseReturn)
        return Rule::IssueAtOwnFee;
    if (row.in01 > 0)
        return row.kind == kSalesReturn || row.kind == kPostingStoreReceipt ? Rule::ReceiptAtAverage
                                                                              : Rule::ReceiptAtOwnFee;
    return Rule::IssueAtAverage;
}

KardexRunningValues::Figures KardexRunningValues::next(const Facts &row)
{
    const Rule rule = ruleOf(row);
    const bool receipt = MovingAverageCost::isReceipt(rule);
    qint64 quantity = MovingAverageCost::quantityOf(receipt ? row.in01 : row.out01);
    // This rule takes the net movement: 10 in and 4 out on one row change the stock by 6.
    if (rule == Rule::ReceiptAtGivenValue)
        quantity -= MovingAverageCost::quantityOf(row.out01);
    // Must be taken before apply, which moves the average. After 10 in at 100, an issue of 4 shows
    // OutFee 100 and OutRowFee 400, and leaves 6 worth 600.
    const double averageBefore = m_cost.average();
    // quantity × fee with the fee's decimals, rounded once by its kind's rule.
    const qint64 ownFee = MovingAverageCost::feeOf(rule == Rule::IssueAtOwnFee ? row.outedFee : row.inFee);
    const qint64 value =
        m_cost.apply(rule, quantity, ownFee, row.givenValue, MovingAverageCost::valueRounding(row.kind));

    Figures f;
    if (receipt) {
        f.InpRowFee = double(value);
    } else {
        f.OutFee = row.out01 > 0 ? (rule == Rule::IssueAtOwnFee ? MovingAverageCost::feeText(ownFee) : averageBefore)
                                 : 0.0;
        f.OutRowFee = double(value);
    }
    f.RemainUnit01 = lastRemainUnit01();
    f.AvgFee = m_cost.average();
    f.RemainRowFee = double(m_cost.position().value);
    return f;
}

QList<KardexRunningValues::Figures> KardexRunningValues::over(const QList<Facts> &rows)
{
    KardexRunningValues walk;
    QList<Figures> out;
    out.reserve(rows.size());
    for (const Facts &row : rows)
        out << walk.next(row);
    return out;
}

double KardexRunningValues::lastRemainUnit01() const
{
    return MovingAverageCost::quantityText(m_cost.position().quantity);
}

const QStringList &KardexRunningValues::figureColumns()
{
    static const QStringList columns{u"InpRowFee"_s,    u"OutFee"_s, u"OutRowFee"_s,
                                     u"RemainUnit01"_s, u"AvgFee"_s, u"RemainRowFee"_s};
    return columns;
}

DataSet KardexRunningValues::withFigures(const DataSet &rows)
{
    // First and Next move the cursor, so the walk runs on a copy and the caller's set keeps its
    // place.
    DataSet source = rows;
    DataSet out(source.fieldNames() + figureColumns());
    KardexRunningValues walk;
    const FactColumns columns(source);
    for (source.First(); !source.Eof(); source.Next()) {
        // RecNo counts from 1, the row list from 0.
        QVariantList row = source.allRows().at(source.RecNo() - 1);
        const Figures f = walk.next(columns.of([&row](int column) { return row.at(column); }));
        // The order must match figureColumns, since the values are appended by position.
        row << qint64(f.InpRowFee) << f.OutFee << qint64(f.OutRowFee) << f.RemainUnit01 << f.AvgFee
            << qint64(f.RemainRowFee);
        out.appendRow(row);
    }
    return out;
}
