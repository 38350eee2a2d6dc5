/*
 * Values the rows of a stock count and adds them up into the document's totals. PRO_FeeFinal reads
 * the amounts that PRO_Calculate_FeeRow left in the rows, so a row that was not valued again after
 * an edit enters the totals with its old figures. The sum of the row finals is then the base for
 * the document discount and for PRO_SumFeeMinusPluss, which prunes and prices the caller's
 * additions list in place. Nothing is kept between calls, and overflow leaves as an exception.
 */
#include "goods/count/StockCountValuation.h"

#include "platform/money/AmountOutOfRange.h"
#include "platform/money/Decimal.h"
#include "platform/money/ExactAmount.h"

#include <tuple>


namespace {

using Rule = Rounding::Rule;

constexpr double kMaxPercent = 100;
constexpr double kMaxDocumentPercent = 99;

qint64 rialsOf(const ExactAmount &amount)
{
    const std::optional<qint64> r = amount.rounded(Rule::HalfEven);
    if (!r)
        throw AmountOutOfRange();
    return *r;
}

Decimal decimalOf(double value)
{
    const std::optional<Decimal> d = Decimal::fromDouble(value);
    if (!d)
        throw AmountOutOfRange();
    return *d;
}

qint64 checkedSum(qint64 a, qint64 b)
{
    qint64 out = 0;
    // The builtin answers true when the exact sum does not fit, and out then holds a wrapped value
    // that must not be returned.
    if (__builtin_add_overflow(a, b, &out))
        throw AmountOutOfRange();
    return out;
}

qint64 checkedDifference(qint64 a, qint64 b)
{
    qint64 out = 0;
    if (__builtin_sub_overflow(a, b, &out))
        throw AmountOutOfRange();
    return out;
}

// A percentage from the row: one that is no number counts as 0; one above
// 100 is refused, reset to 0 in the row and counts as 0.
double percentOf(QVariant &stored, const QString &refusal, QStringList &refused)
{
    bool ok = false;
    const double value = stored.isNull() ? 0 : stored.toString().trimmed().toDouble(&ok);
    if (!ok || value != value)
        return 0;
    if (value > kMaxPercent) {
        refused.append(refusal);
        stored = 0.0;
        return 0;
    }
    return value;
}

// round(amount × percent / 100), 0 when the percent is not above 0.
qint64 shareOf(const ExactAmount &amount, double percent)
{
    // The product stays exact until the one rounding at the end: 9 percent of 1,050 is 94.5 and
    // gives 94, the even neighbour.
    return percent > 0 ? rialsOf(amount.times(decimalOf(percent)).hundredth()) : 0;
}

qint64 shareOfRials(qint64 amount, double percent)
{
    return shareOf(ExactAmount::ofRials(amount), percent);
}

// A whole number typed with thousands separators; empty or unreadable is 0.
qint64 wholeOf(QString text)
{
    // "1,250,000" becomes 1250000, while "12.5" is no whole number and gives 0.
    text.remove(QLatin1Char(',')).remove(QChar(0x066C)).remove(QLatin1Char(' '));
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    return ok ? value : 0;
}

double realOf(QString text)
{
    text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value == value ? value : 0;
}

void clearAmounts(StockCountRowValue &row)
{
    row.FeeTrueRow = row.FeeDisCount = row.FeeTax = row.FeeSallerCent = row.FinalFeeRow = 0;
}

} // namespace

QStringList StockCountValuation::PRO_Calculate_FeeRow(StockCountRowValue &row)
{
    QStringList refused;
    // A shortage leaves the store: its value is positive.
    const double q = -row.ValueUnit01;
    // The amounts are cleared so that figures of an earlier valuation do not linger in the row.
    // The percentages are not looked at on this path.
    if (q == 0 || row.Fee < 0) {
        clearAmounts(row);
        return refused;
    }
    const double discountPercent = percentOf(row.Discount02, badDiscount(), refused);
    const double taxPercent = percentOf(row.Tax02, badTax(), refused);
    const double sellerPercent = percentOf(row.SellerCent, badSellerCent(), refused);

    // A difference of -3 at a price of 1,000 makes x 3,000. A 10 percent discount is 300, 9
    // percent tax on the remaining 2,700 is 243, and the final is 243 + 3,000 - 300 = 2,943.
    const ExactAmount x = ExactAmount::of(decimalOf(q)).times(row.Fee);
    const qint64 discount = checkedSum(shareOf(x, discountPercent), row.Discount01);
    qint64 tax = 0;
    if (taxPercent > 0) {
        const ExactAmount afterDiscount = x.minus(discount);
        // The discounted amount is the tax base while it is not negative; below zero the whole x
        // is.
        tax = afterDiscount.sign() >= 0 ? shareOf(afterDiscount, taxPercent) : shareOf(x, taxPercent);
    }
    row.FeeDisCount = discount;
    row.FeeTax = checkedSum(tax, row.Tax01);
    row.FeeTrueRow = rialsOf(x);
    // The final is put together from parts already rounded, so the figures stored in the row add
    // up to it exactly.
    row.FinalFeeRow = checkedDifference(checkedSum(row.FeeTax, row.FeeTrueRow), discount);
    row.FeeSallerCent = shareOf(x, sellerPercent);
    return refused;
}

std::pair<qint64, qint64> StockCountValuation::PRO_SumFeeMinusPluss(QList<StockCountAddition> &additions, qint64 S)
{
    qint64 plus = 0;
    qint64 minus = 0;
    for (auto it = additions.begin(); it != additions.end();) {
        StockCountAddition &a = *it;
        if (a.Id_Acc < 1 || a.RowDesc.trimmed().isEmpty()) {
            // erase answers the next element, so only a kept row advances the iterator itself.
            it = additions.erase(it);
            continue;
        }
        a.Fee_CentMinus = shareOfRials(S, a.MinusCent);
        a.Fee_CentPlus = shareOfRials(S, a.PlusCent);
        a.AllFeeMinus = checkedSum(a.MinusFee, a.Fee_CentMinus);
        a.AllFeePluss = checkedSum(a.PlusFee, a.Fee_CentPlus);
        // One sum above 0 is enough to keep the row, and both of its sums then enter the totals.
        if (a.AllFeeMinus <= 0 && a.AllFeePluss <= 0) {
            it = additions.erase(it);
            continue;
        }
        plus = checkedSum(plus, a.AllFeePluss);
        minus = checkedSum(minus, a.AllFeeMinus);
        ++it;
    }
    return {plus, minus};
}

StockCountValuation::Totals StockCountValuation::PRO_FeeFinal(const QList<StockCountRowValue> &rows,
                                                              QList<StockCountAddition> &additions,
                                                              const QString &discount01Text,
                                                              const QString &discount02Text)
{
    Totals t;
    qint64 rowDiscounts = 0;
    for (const StockCountRowValue &row : rows) {
        t.S = checkedSum(t.S, row.FinalFeeRow);
        t.V = checkedSum(t.V, row.FeeTrueRow);
        t.taxTotal = checkedSum(t.taxTotal, row.FeeTax);
        t.sellerTotal = checkedSum(t.sellerTotal, row.FeeSallerCent);
        rowDiscounts = checkedSum(rowDiscounts, row.FeeDisCount);
    }
    t.D1 = wholeOf(discount01Text);
    t.D2 = realOf(discount02Text);
    // Unlike the row percentages, this one is reset without a message.
    if (t.D2 > kMaxDocumentPercent)
        t.D2 = 0;
    t.P = shareOfRials(t.S, t.D2);
    // The additions' percentages work on S itself, before P and D1 are taken off, so S must be
    // complete here.
    std::tie(t.additions, t.deductions) = PRO_SumFeeMinusPluss(additions, t.S);
    t.discountTotal = checkedSum(checkedSum(rowDiscounts, t.D1), t.P);
    // With S 10,000, P 1,000, D1 500, additions 200 and deductions 100 the payable is 8,600.
    t.payable = checkedDifference(
        checkedSum(checkedDifference(checkedDifference(t.S, t.P), t.D1), t.additions), t.deductions);
    return t;
}
