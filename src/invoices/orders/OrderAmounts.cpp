/*
 * Computes an order's money in whole rials, from rows through additions to the payable amount.
 * totals drives the work: computeRow fills each row, the row sums become the base for the
 * percentages in computeAddition, and the remaining additions adjust the final figure. Failed
 * arithmetic travels up as an empty optional or false, so no wrapped sum reaches the totals.
 */
#include "invoices/orders/OrderAmounts.h"

#include "platform/money/Decimal.h"
#include "platform/money/ExactAmount.h"

namespace {

// Half to even sends ties to the even neighbour: 0.5 × 5 = 2.5 gives 2, and 0.5 × 7 = 3.5 gives 4.
constexpr Rounding::Rule kOrderRule = Rounding::Rule::HalfEven;

// quantity × price to whole rials, half to even.
std::optional<qint64> product(double quantity, qint64 price)
{
    const std::optional<Decimal> q = Decimal::fromDouble(quantity);
    if (!q)
        return std::nullopt;
    return ExactAmount::of(*q).times(price).rounded(kOrderRule);
}

// percent % of amount to whole rials, half to even.
std::optional<qint64> share(double percent, qint64 amount)
{
    const std::optional<Decimal> p = Decimal::fromDouble(percent);
    if (!p)
        return std::nullopt;
    // The division by 100 comes before the single rounding, so no fraction is lost on the way.
    return ExactAmount::ofRials(amount).times(*p).hundredth().rounded(kOrderRule);
}

std::optional<qint64> add(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead of letting the sum
    // wrap.
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

} // namespace

bool OrderAmounts::computeRow(Row &row)
{
    if (row.idStuff < 1) {
        row.valueUnit02 = 0;
    } else if (row.respectUnit > 0) {
        // 24 in unit 1 with 12 to the unit gives 2. A ratio of 0 or less skips the division and
        // keeps the stored unit 2 quantity.
        row.valueUnit02 = row.valueUnit01 / row.respectUnit;
    }
    const double quantity = row.idStuff < 1 ? 0 : row.valueUnit01;
    // Cleared before the early return so a row without goods, quantity or valid price keeps no old
    // amounts.
    row.feeTrueRow = row.finalFeeRow = row.feeOutTrueRow = 0;
    // Written as a negation so that a NaN quantity is caught too.
    if (!(quantity > 0) || row.fee < 0)
        return true;
    const std::optional<qint64> buy = product(quantity, row.fee);
    const std::optional<qint64> sale = product(quantity, row.feeOut);
    if (!buy || !sale)
        return false;
    row.feeTrueRow = row.finalFeeRow = *buy;
    row.feeOutTrueRow = *sale;
    return row.finalFeeRow >= 0;
}

bool OrderAmounts::counts(const Addition &addition)
{
    return addition.idAcc >= 1 && !addition.rowDesc.trimmed().isEmpty();
}

bool OrderAmounts::computeAddition(Addition &a, qint64 feeGrid)
{
    // 5 % of a 2,000,000 grid is 100,000; with a fixed 20,000 the side comes to 120,000. A percent
    // of 0 or less adds nothing.
    const std::optional<qint64> minus = a.minusCent > 0 ? share(a.minusCent, feeGrid) : std::optional<qint64>(0);
    const std::optional<qint64> plus = a.plusCent > 0 ? share(a.plusCent, feeGrid) : std::optional<qint64>(0);
    const std::optional<qint64> allMinus = minus ? add(a.minusFee, *minus) : std::nullopt;
    const std::optional<qint64> allPlus = plus ? add(a.plusFee, *plus) : std::nullopt;
    if (!allMinus || !allPlus)
        return false;
    // Results are stored only after both sides succeeded, so a failure leaves the addition as it
    // was.
    a.feeCentMinus = *minus;
    a.feeCentPlus = *plus;
    a.allFeeMinus = *allMinus;
    a.allFeePluss = *allPlus;
    return true;
}

// Both lists are changed in place, and on failure they may already be partly recomputed or
// shortened.
std::optional<OrderAmounts::Totals> OrderAmounts::totals(QList<Row> &rows, QList<Addition> &additions)
{
    Totals t;
    for (Row &row : rows) {
        if (!computeRow(row))
            return std::nullopt;
        const std::optional<qint64> grid = add(t.feeGrid, row.finalFeeRow);
        const std::optional<qint64> bought = add(t.feeSaleTrue, row.feeTrueRow);
        const std::optional<qint64> sold = add(t.feeOutGrid, row.feeOutTrueRow);
        if (!grid || !bought || !sold)
            return std::nullopt;
        t.feeGrid = *grid;
        t.feeSaleTrue = *bought;
        t.feeOutGrid = *sold;
    }
    t.feeFinalThisPage = t.feeGrid;
    // Runs from the end because removeAt shifts later items, which have already been visited.
    for (qsizetype i = additions.size() - 1; i >= 0; --i) {
        Addition &a = additions[i];
        if (!counts(a) || !computeAddition(a, t.feeGrid)) {
            // The condition above fails for two reasons: an addition that does not count is
            // dropped, while one that counts but cannot be computed ends the whole calculation.
            if (counts(a))
                return std::nullopt;   // an amount past 64 bits
            additions.removeAt(i);
            continue;
        }
        // An addition with nothing on either side is dropped as well.
        if (a.allFeeMinus <= 0 && a.allFeePluss <= 0)
            additions.removeAt(i);
    }
    for (const Addition &a : additions) {
        const std::optional<qint64> plus = add(t.feeAllPluss, a.allFeePluss);
        const std::optional<qint64> minus = add(t.feeAllMinus, a.allFeeMinus);
        if (!plus || !minus)
            return std::nullopt;
        t.feeAllPluss = *plus;
        t.feeAllMinus = *minus;
    }
    // A grid of 2,000,000 with 50,000 added and 120,000 deducted leaves 1,930,000 payable.
    const std::optional<qint64> gross = add(t.feeFinalThisPage, t.feeAllPluss);
    const std::optional<qint64> payable = gross ? add(*gross, -t.feeAllMinus) : std::nullopt;
    if (!payable)
        return std::nullopt;
    t.feeFinalForPayment = *payable;
    return t;
}
