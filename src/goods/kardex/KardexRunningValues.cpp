#include "goods/kardex/KardexRunningValues.h"

#include "platform/data/DataSet.h"
#include "platform/money/Rounding.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = MovingAverageCost::Rule;

constexpr int kSalesReturn = 15;
constexpr int kPurchaseReturn = 16;

double number(const DataSet &rows, const QString &column)
{
    return rows.hasField(column) ? rows.value(column).toDouble() : 0.0;
}

qint64 rials(double fee)
{
    return Rounding::toRials(fee, Rounding::Rule::HalfAwayFromZero);
}

} // namespace

KardexRunningValues::Facts KardexRunningValues::Facts::of(const DataSet &rows)
{
    Facts f;
    f.kind = int(number(rows, u"ID_Input"_s));
    f.in01 = number(rows, u"InpUnit01"_s);
    f.out01 = number(rows, u"OutUnit01"_s);
    f.inFee = number(rows, u"InpFee"_s);
    f.outedFee = number(rows, u"OutedFee"_s);
    f.costRule = int(number(rows, u"CostRule"_s));
    f.givenValue = rows.hasField(u"GivenValue"_s) ? rows.value(u"GivenValue"_s).toLongLong() : 0;
    return f;
}

MovingAverageCost::Rule KardexRunningValues::ruleOf(const Facts &row)
{
    if (row.costRule >= int(Rule::ReceiptAtOwnFee) && row.costRule <= int(Rule::ReceiptAtGivenValue))
        return Rule(row.costRule);
    if (row.kind == kPurchaseReturn)
        return Rule::IssueAtOwnFee;
    if (row.in01 > 0)
        return row.kind == kSalesReturn ? Rule::ReceiptAtAverage : Rule::ReceiptAtOwnFee;
    return Rule::IssueAtAverage;
}

KardexRunningValues::Figures KardexRunningValues::next(const Facts &row)
{
    const Rule rule = ruleOf(row);
    const bool receipt = MovingAverageCost::isReceipt(rule);
    qint64 quantity = MovingAverageCost::quantityOf(receipt ? row.in01 : row.out01);
    if (rule == Rule::ReceiptAtGivenValue)
        quantity -= MovingAverageCost::quantityOf(row.out01);
    const double averageBefore = m_cost.average();
    const qint64 ownFee = rials(rule == Rule::IssueAtOwnFee ? row.outedFee : row.inFee);
    const qint64 value = m_cost.apply(rule, quantity, ownFee, row.givenValue);

    Figures f;
    if (receipt) {
        f.InpRowFee = double(value);
    } else {
        f.OutFee = row.out01 > 0 ? (rule == Rule::IssueAtOwnFee ? double(ownFee) : averageBefore) : 0.0;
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
    DataSet source = rows;
    DataSet out(source.fieldNames() + figureColumns());
    KardexRunningValues walk;
    for (source.First(); !source.Eof(); source.Next()) {
        const Figures f = walk.next(Facts::of(source));
        QVariantList row = source.allRows().at(source.RecNo() - 1);
        row << qint64(f.InpRowFee) << f.OutFee << qint64(f.OutRowFee) << f.RemainUnit01 << f.AvgFee
            << qint64(f.RemainRowFee);
        out.appendRow(row);
    }
    return out;
}
