#include "invoices/arithmetic/InvoiceArithmetic.h"

#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "platform/money/Money.h"
#include "platform/money/ExtendedTruncation.h"

#include <QLocale>
#include <cmath>

namespace {

qint64 trunc64(long double value)
{
    return Rounding::truncateExtended(value);
}

qint64 plus(qint64 a, qint64 b)
{
    return Money::require(Money::add(a, b));
}

qint64 minus(qint64 a, qint64 b)
{
    return Money::require(Money::subtract(a, b));
}

// A percentage above 100 is a typing slip: it counts as none.
void dropAbove100(double &percent)
{
    if (percent > 100)
        percent = 0;
}

} // namespace

bool InvoiceArithmetic::calculateRow(InvoiceRow &row) const
{
    long double quantity = 0;
    long double price = 0;
    if (row.Id_Stuff < 1) {
        row.ValueUnit02 = 0;
    } else {
        quantity = row.ValueUnit01;
        price = row.Fee;
        if (row.RespectUnit > 0)
            row.ValueUnit02 = double(quantity / row.RespectUnit);
    }
    if (quantity > 0 && price >= 0)
        computeAmounts(row, quantity, price);
    else
        clearAmounts(row);
    return row.FinalFeeRow >= 0;
}

void InvoiceArithmetic::computeAmounts(InvoiceRow &row, long double quantity, long double price) const
{
    for (double *percent : {&row.Discount02, &row.Tax02, &row.Toll02, &row.SellerCent})
        dropAbove100(*percent);
    if (price * quantity < row.Discount03)
        row.Discount03 = 0;
    const long double perUnitDiscount = row.Discount01;
    const long double discountPercent = row.Discount02;
    const long double rowDiscount = row.Discount03;
    const long double net = ((price - perUnitDiscount) - price * discountPercent / 100) * quantity - rowDiscount;
    row.FeeDisCount = trunc64(price * discountPercent / 100 * quantity + perUnitDiscount * quantity + rowDiscount);
    row.FinalFeeRow_OnlyWithDisCount = trunc64(net);
    row.FeeTax = trunc64(net * ((static_cast<long double>(row.Tax02) + row.Toll02) / 100)
                         + static_cast<long double>(row.Tax01) * quantity);
    row.FinalFeeRow = trunc64(net + row.FeeTax);
    // The plain form pays the marketer a share of the gross amount, the
    // detail form a share of the row total.
    row.FeeSallerCent = m_twin == InvoiceTwin::Plain
                            ? trunc64(price * quantity * row.SellerCent / 100)
                            : trunc64(static_cast<long double>(row.FinalFeeRow) * row.SellerCent / 100);
    row.FeeAVG2Value = trunc64(row.FeeAVG * quantity);
    row.FeeTrueRow = trunc64(price * quantity);
    computeProfits(row, quantity);
}

// Services carry no profit. The profit is the net amount less the marketer
// share against the purchase price of the quantity.
void InvoiceArithmetic::computeProfits(InvoiceRow &row, long double quantity)
{
    row.ProfitLosses_LastBuy_Fee = 0;
    row.ProfitLosses_LastBuy_Cent = 0;
    row.ProfitLosses_AVG_Fee = 0;
    row.ProfitLosses_AVG_Cent = 0;
    if (row.ID4_StuffService != 1)
        return;
    const qint64 earned = minus(row.FinalFeeRow_OnlyWithDisCount, row.FeeSallerCent);
    const long double lastBuy = row.FeeLastBuy;
    if (std::trunc(lastBuy) > 0) {
        row.ProfitLosses_LastBuy_Fee = trunc64(earned - lastBuy * quantity);
        row.ProfitLosses_LastBuy_Cent =
            double(static_cast<long double>(row.ProfitLosses_LastBuy_Fee) / quantity * 100 / lastBuy);
    }
    const long double average = row.FeeAVG;
    if (average > 0) {
        const long double profit = earned - average * quantity;
        row.ProfitLosses_AVG_Fee = double(profit);
        row.ProfitLosses_AVG_Cent = double(profit / quantity * 100 / average);
    }
}

// A row without a positive quantity or with a negative price computes
// nothing; its amounts, the cost at the average price included, are 0.
void InvoiceArithmetic::clearAmounts(InvoiceRow &row)
{
    row.FeeDisCount = 0;
    row.FinalFeeRow_OnlyWithDisCount = 0;
    row.FeeTax = 0;
    row.FinalFeeRow = 0;
    row.FeeTrueRow = 0;
    row.FeeSallerCent = 0;
    row.FeeAVG2Value = 0;
    row.ProfitLosses_LastBuy_Fee = 0;
    row.ProfitLosses_LastBuy_Cent = 0;
    row.ProfitLosses_AVG_Fee = 0;
    row.ProfitLosses_AVG_Cent = 0;
}

// The row's cost at the average purchase price after the row discounts.
long double InvoiceArithmetic::averageCostOf(const InvoiceRow &row)
{
    const long double average = row.FeeAVG;
    const long double quantity = row.Id_Stuff < 1 ? 0 : row.ValueUnit01;
    return ((average - average * row.Discount02 / 100) - row.Discount01) * quantity - row.Discount03;
}

InvoiceRowSums InvoiceArithmetic::sumRows(const QVector<InvoiceRow> &rows) const
{
    InvoiceRowSums s;
    long double profitAvg = 0;
    for (const InvoiceRow &r : rows) {
        s.FinalFeeRow = plus(s.FinalFeeRow, r.FinalFeeRow);
        s.FeeTrueRow = plus(s.FeeTrueRow, r.FeeTrueRow);
        s.FeeDisCount = plus(s.FeeDisCount, r.FeeDisCount);
        s.FeeTax = plus(s.FeeTax, r.FeeTax);
        s.FeeSallerCent = plus(s.FeeSallerCent, r.FeeSallerCent);
        profitAvg += r.ProfitLosses_AVG_Fee;
        s.ProfitLosses_LastBuy_Fee = plus(s.ProfitLosses_LastBuy_Fee, r.ProfitLosses_LastBuy_Fee);
        s.FinalFeeRow_OnlyWithDisCount = plus(s.FinalFeeRow_OnlyWithDisCount, r.FinalFeeRow_OnlyWithDisCount);
        s.FeeAVG2Value = plus(s.FeeAVG2Value, r.FeeAVG2Value);
    }
    s.ProfitLosses_AVG_Fee = trunc64(profitAvg);
    return s;
}

void InvoiceArithmetic::feeFinalWork(InvoiceValue &value, TDetails4ThisWorkSale &totals, bool allRows) const
{
    if (allRows) {
        long double averageCost = 0;
        for (InvoiceRow &row : value.rows) {
            calculateRow(row);
            if (row.FeeAVG > 0)
                averageCost += averageCostOf(row);
        }
        totals.Fee_AllAVGInGrid = double(averageCost);
    }
    const InvoiceRowSums sums = sumRows(value.rows);
    totals.Fee_Grid = sums.FinalFeeRow;
    totals.Fee_Grid_OnlyWithDisCount = sums.FinalFeeRow_OnlyWithDisCount;
    if (!value.lines.isEmpty())
        AdditionLineArithmetic(m_twin).sumFeeMinusPluss(value.lines, totals);
    totals.Fee_FinalThisPage = 0;
    totals.Fee_FinalForPayment = 0;

    InvoiceFoot &foot = value.foot;
    qint64 discountAmount = amountOf(foot.discountAmountText);
    double discountPercent = percentOf(foot.discountPercentText);
    if (discountPercent > 99)
        discountPercent = 0;
    const double taxPercent = percentOf(foot.taxPercentText);
    foot.discountPercentText = percentText(discountPercent);
    foot.taxPercentText = percentText(taxPercent);

    qint64 page = totals.Fee_Grid;
    const qint64 discountOfPercent =
        discountPercent > 0 ? trunc64(static_cast<long double>(page) * discountPercent / 100) : 0;
    page = minus(page, discountOfPercent);
    // An invoice discount above what is left is dropped, not subtracted.
    if (page < discountAmount)
        discountAmount = 0;
    page = minus(page, discountAmount);
    foot.discountAmountText = QString::number(discountAmount);
    const qint64 tax = taxPercent > 0 ? trunc64(static_cast<long double>(page) * taxPercent / 100) : 0;
    page = plus(page, tax);
    totals.Fee_FinalThisPage = page;
    totals.Fee_FinalForPayment = minus(plus(page, totals.Fee_AllPluss), totals.Fee_AllMinus);
    totals.Fee_AllDiscount = plus(plus(sums.FeeDisCount, discountAmount), discountOfPercent);
    totals.Fee4_AllTax = plus(sums.FeeTax, tax);
    if (foot.showSellerRow)
        totals.Fee_SallerCent = sums.FeeSallerCent;
    if (foot.showProfitAvg)
        totals.Fee_ProfitLosses_AVG = sums.ProfitLosses_AVG_Fee;
    if (foot.showProfitLastBuy)
        totals.Fee_ProfitLosses_LastBuy = sums.ProfitLosses_LastBuy_Fee;
    totals.Fee_SaleTrue = sums.FeeTrueRow;
}

double InvoiceArithmetic::percentOf(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return 0;
    bool ok = false;
    const double percent = QLocale::c().toDouble(trimmed, &ok);
    return ok && std::isfinite(percent) ? percent : 0;
}

QString InvoiceArithmetic::percentText(double percent)
{
    return QString::number(percent, 'g', QLocale::FloatingPointShortest);
}

qint64 InvoiceArithmetic::amountOf(const QString &text)
{
    const QString digits = QString(text).remove(QLatin1Char(',')).trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 amount = digits.toLongLong(&ok);
    return ok ? amount : 0;
}
