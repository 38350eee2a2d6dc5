/*
 * Turns the quantities, prices, discounts and percentages of an invoice into whole amounts, first
 * per row and then for the invoice. calculateRow decides whether a row counts and either fills its
 * figures or zeroes them. feeFinalWork runs it over the rows when asked, adds the rows up, takes
 * in the addition and deduction lines and applies the foot's discount and tax. Results go back
 * into the row, foot texts and totals passed in, and later figures read earlier ones, so the order
 * of steps matters. The only state kept is the twin, which picks the marketer-share formula and is
 * handed to the line arithmetic.
 */
#include "invoices/arithmetic/InvoiceArithmetic.h"

#include "invoices/arithmetic/AdditionLineArithmetic.h"
#include "database/vocabulary/InvoiceAmounts.h"
#include "platform/money/Money.h"
#include "platform/money/ExtendedTruncation.h"

#include <QLocale>
#include <cmath>

namespace {

qint64 trunc64(long double value)
{
    return Rounding::truncateExtended(value);
}

// Sums of whole amounts go through here, so a result past 64 bits raises instead of wrapping
// round.
qint64 plus(qint64 a, qint64 b)
{
    return Money::require(Money::add(a, b));
}

qint64 minus(qint64 a, qint64 b)
{
    return Money::require(Money::subtract(a, b));
}

} // namespace

// A row with Id_Stuff below 1 keeps quantity and price at 0 and so ends in clearAmounts; its total
// is then 0 and the answer is still true.
bool InvoiceArithmetic::calculateRow(InvoiceRow &row) const
{
    long double quantity = 0;
    long double price = 0;
    if (row.Id_Stuff < 1) {
        row.ValueUnit02 = 0;
    } else {
        quantity = row.ValueUnit01;
        price = row.Fee;
        // ValueUnit02 follows from ValueUnit01: 10 with a RespectUnit of 4 gives 2.5. A
        // RespectUnit of 0 or less leaves it as it was and avoids a division by zero.
        if (row.RespectUnit > 0)
            row.ValueUnit02 = double(quantity / row.RespectUnit);
    }
    if (quantity > 0 && price >= 0)
        computeAmounts(row, quantity, price);
    else
        clearAmounts(row);
    return row.FinalFeeRow >= 0;
}

// Changes the discounts only: after a true answer the row's amounts are out of date until
// calculateRow runs on it.
bool InvoiceArithmetic::keepDiscountsWithinAmount(InvoiceRow &row)
{
    const long double quantity = row.ValueUnit01;
    const long double gross = static_cast<long double>(row.Fee) * quantity;
    // The resets calculateRow makes come first: a percentage above 100 and
    // a whole-row discount above the row's price count for nothing.
    const long double percent = row.Discount02 > 100 ? 0 : row.Discount02;
    // Reads the row anew at each call, so the second test sees the unit discount already gone.
    // With Fee 100, quantity 2, 20 percent, Discount01 50 and Discount03 170, 40 + 100 + 170
    // exceeds 200; without the unit discount 40 + 170 still does, so both go.
    const auto exceeds = [&] {
        const long double ofRow = gross < row.Discount03 ? 0 : row.Discount03;
        return gross * percent / 100 + static_cast<long double>(row.Discount01) * quantity + ofRow > gross;
    };
    if (row.Id_Stuff < 1 || quantity <= 0 || row.Fee < 0 || !exceeds())
        return false;
    row.Discount01 = 0;
    if (exceeds())
        row.Discount03 = 0;
    return true;
}

void InvoiceArithmetic::computeAmounts(InvoiceRow &row, long double quantity, long double price) const
{
    // Not const, because the percentages and the row discount are copied back from it as figuresOf
    // leaves them; that is how a reset value reaches the row. SellerCent and FinalFeeRow must be
    // stored before the marketer share, which reads them.
    InvoiceAmounts::Row in{quantity,       price,      row.Discount01, row.Discount02, row.Discount03,
                           row.Tax02,      row.Tax01,  row.Toll02,     row.SellerCent};
    const InvoiceAmounts::RowFigures f = InvoiceAmounts::figuresOf(in);
    row.Discount02 = in.discountPercent;
    row.Discount03 = in.discountOfRow;
    row.Tax02 = in.taxPercent;
    row.Toll02 = in.tollPercent;
    row.SellerCent = in.sellerPercent;
    row.FeeDisCount = f.discount;
    row.FinalFeeRow_OnlyWithDisCount = f.net;
    row.FeeTax = f.tax;
    row.FinalFeeRow = f.total;
    // The plain form pays the marketer a share of the gross amount, the
    // detail form a share of the row total.
    row.FeeSallerCent = m_twin == InvoiceTwin::Plain ? trunc64(price * quantity * row.SellerCent / 100)
                                                     : InvoiceAmounts::shareOf(row.FinalFeeRow, row.SellerCent);
    row.FeeAVG2Value = trunc64(row.FeeAVG * quantity);
    row.FeeTrueRow = f.gross;
    // Comes last because the profits start from the net amount and the marketer share set above.
    computeProfits(row, quantity);
}

// Services carry no profit. The profit is the net amount less the marketer
// share against the purchase price of the quantity.
void InvoiceArithmetic::computeProfits(InvoiceRow &row, long double quantity)
{
    // Zeroed before the early return, so a row that turns into a service does not keep its former
    // profits.
    row.ProfitLosses_LastBuy_Fee = 0;
    row.ProfitLosses_LastBuy_Cent = 0;
    row.ProfitLosses_AVG_Fee = 0;
    row.ProfitLosses_AVG_Cent = 0;
    if (row.ID4_StuffService != 1)
        return;
    const qint64 earned = minus(row.FinalFeeRow_OnlyWithDisCount, row.FeeSallerCent);
    const long double lastBuy = row.FeeLastBuy;
    // A last purchase price below 1 counts as none, which also keeps the division from meeting 0.
    // Earned 1000 for 2 pieces bought at 400 gives a profit of 200, that is 100 a piece or 25
    // percent. The quantity is above 0 here, as calculateRow has checked.
    if (std::trunc(lastBuy) > 0) {
        row.ProfitLosses_LastBuy_Fee = trunc64(earned - lastBuy * quantity);
        row.ProfitLosses_LastBuy_Cent =
            double(static_cast<long double>(row.ProfitLosses_LastBuy_Fee) / quantity * 100 / lastBuy);
    }
    const long double average = row.FeeAVG;
    if (average > 0) {
        // Unlike the last-purchase profit, this one keeps its fraction in the row; sumRows
        // truncates the total.
        const long double profit = earned - average * quantity;
        row.ProfitLosses_AVG_Fee = double(profit);
        row.ProfitLosses_AVG_Cent = double(profit / quantity * 100 / average);
    }
}

// A row without a positive quantity or with a negative price computes
// nothing; its amounts, the cost at the average price included, are 0.
void InvoiceArithmetic::clearAmounts(InvoiceRow &row)
{
    // Only computed figures are cleared. The discounts and percentages stay, so they apply again
    // once the row has a valid quantity and price.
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

// The row's goods at the average purchase price.
long double InvoiceArithmetic::averageCostOf(const InvoiceRow &row)
{
    return InvoiceAmounts::costAtAverage(row.FeeAVG, row.Id_Stuff < 1 ? 0 : row.ValueUnit01);
}

InvoiceRowSums InvoiceArithmetic::sumRows(const QVector<InvoiceRow> &rows) const
{
    InvoiceRowSums s;
    // Added with fractions and truncated once at the end: two rows of 0.6 give 1, where truncating
    // each first would give 0.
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
    // Without allRows the stored row amounts are summed as they stand and Fee_AllAVGInGrid keeps
    // its value, so the rows must have been calculated before.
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
    // With no lines, the additions and deductions in totals stay as the caller passed them, and
    // the payable amount below still reads them.
    if (!value.lines.isEmpty())
        AdditionLineArithmetic(m_twin).sumFeeMinusPluss(value.lines, totals);
    // Set to 0 first, so that a figure raised as out of range by the page computation leaves no
    // earlier payable amount behind.
    totals.Fee_FinalThisPage = 0;
    totals.Fee_FinalForPayment = 0;

    InvoiceFoot &foot = value.foot;
    const InvoiceAmounts::Page page =
        InvoiceAmounts::pageOf(totals.Fee_Grid, percentOf(foot.discountPercentText),
                               amountOf(foot.discountAmountText), percentOf(foot.taxPercentText));
    foot.discountPercentText = percentText(page.discountPercent);
    // Parsed and written again to bring the text into its shortest form: 9.50 becomes 9.5 and an
    // unreadable text becomes 0.
    foot.taxPercentText = percentText(percentOf(foot.taxPercentText));
    // An invoice discount above what is left is dropped, not subtracted.
    foot.discountAmountText = QString::number(page.discountAmount);
    totals.Fee_FinalThisPage = page.amount;
    // A page amount of 1000 with additions of 200 and deductions of 50 leaves 1150 to pay.
    totals.Fee_FinalForPayment = minus(plus(page.amount, totals.Fee_AllPluss), totals.Fee_AllMinus);
    totals.Fee_AllDiscount = plus(plus(sums.FeeDisCount, page.discountAmount), page.discountOfPercent);
    totals.Fee4_AllTax = plus(sums.FeeTax, page.tax);
    // A total whose setting is off is not touched, so it keeps whatever totals held before.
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
    // 1,250,000 is read as 1250000; 12.5 or a number too long for 64 bits fails to parse and gives
    // 0.
    const QString digits = QString(text).remove(QLatin1Char(',')).trimmed();
    if (digits.isEmpty())
        return 0;
    bool ok = false;
    const qint64 amount = digits.toLongLong(&ok);
    return ok ? amount : 0;
}
