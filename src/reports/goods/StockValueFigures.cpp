/*
 * Multiplies four prices of a stock row by its unit-1 stock and appends the results to the row as
 * extra columns. withFigures() finds the inputs by field name, of() chooses the price and the
 * rounding for each figure, and product() multiplies exactly and rounds once at the end.
 */
#include "reports/goods/StockValueFigures.h"

#include "platform/data/DataSet.h"
#include "platform/money/ExactAmount.h"

#include <optional>

using namespace Qt::Literals::StringLiterals;

namespace {

using Rule = Rounding::Rule;

QVariant product(const std::optional<Decimal> &price, const std::optional<Decimal> &stock, Rule rule)
{
    // A price or stock without a Decimal leaves the figure empty instead of 0.
    if (!price || !stock)
        return {};
    const std::optional<qint64> value = ExactAmount::of(*price).times(*stock).rounded(rule);
    return value ? QVariant(*value) : QVariant();
}

} // namespace

StockValueFigures::Figures StockValueFigures::of(const Inputs &in)
{
    const std::optional<Decimal> stock = Decimal::fromDouble(in.stock);
    Figures f;
    const QVariant average = product(Decimal::fromDouble(in.averageFee), stock, Rule::HalfEven);
    f.AllFeeRow = average.isNull() ? QVariant() : QVariant(average.toDouble());
    const std::optional<Decimal> lastBuy = Decimal::fromDouble(in.lastBuy);
    std::optional<Decimal> wholeLastBuy;
    // The price is rounded before the multiplication: 1000.5 becomes 1000, and a stock of 3 gives
    // 3000, where the unrounded price would give 3001.
    if (lastBuy)
        if (const std::optional<qint64> whole = ExactAmount::of(*lastBuy).rounded(Rule::HalfEven))
            wholeLastBuy = Decimal::ofInteger(*whole);
    f.AllLastFeeBuy = product(wholeLastBuy, stock, Rule::TowardZero);
    f.AllFeeLv01 = product(Decimal::ofInteger(in.fee1), stock, Rule::TowardZero);
    f.AllFeeLv02 = product(Decimal::ofInteger(in.fee2), stock, Rule::TowardZero);
    return f;
}

const QStringList &StockValueFigures::columns()
{
    static const QStringList names{u"AllFeeRow"_s, u"AllLastFeeBuy"_s, u"AllFeeLv01"_s, u"AllFeeLv02"_s};
    return names;
}

DataSet StockValueFigures::withFigures(DataSet rows)
{
    DataSet out(rows.fieldNames() + columns());
    const int average = rows.fieldIndex(u"AvgFee_Float"_s), lastBuy = rows.fieldIndex(u"LastFeeBuy"_s);
    const int fee1 = rows.fieldIndex(u"FeeLv01"_s), fee2 = rows.fieldIndex(u"FeeLv02"_s);
    const int stock = rows.fieldIndex(u"ValuesUnit01_InDate"_s);
    // A field the rows lack reads as an empty value, which converts to 0 below.
    const auto at = [](const QVariantList &row, int field) { return field < 0 ? QVariant() : row.at(field); };
    // The names and indexes above must be read before this move, which gives up the contents of
    // rows.
    QVector<QVariantList> all = std::move(rows).allRows();
    for (QVariantList &row : all) {
        const Figures f = of({at(row, average).toDouble(), at(row, lastBuy).toDouble(), at(row, fee1).toLongLong(),
                              at(row, fee2).toLongLong(), at(row, stock).toDouble()});
        // The order must match columns(), as cells and names are paired by position.
        row << f.AllFeeRow << f.AllLastFeeBuy << f.AllFeeLv01 << f.AllFeeLv02;
        out.appendRow(row);
    }
    return out;
}
