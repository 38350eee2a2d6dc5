#include "database/vocabulary/InvoiceAmounts.h"

#include "platform/money/ExtendedTruncation.h"
#include "platform/money/Decimal.h"
#include "platform/money/Money.h"

#include <optional>

namespace InvoiceAmounts {

namespace {

qint64 whole(long double value)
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

// The quantity as the decimal it was typed as: 0.3 is three tenths, not the
// binary fraction just below them. With it, price × quantity comes out
// whole wherever the typed figures make it whole.
struct TypedQuantity
{
    long double value = 0;
    long double digits = 0;
    long double scale = 1;
};

TypedQuantity typedQuantity(long double quantity)
{
    const std::optional<Decimal> d = Decimal::fromDouble(double(quantity));
    if (!d || d->exponent() > 0)
        return {quantity, quantity, 1};
    long double scale = 1;
    for (int i = d->exponent(); i < 0; ++i)
        scale *= 10;
    return {static_cast<long double>(d->digits()) / scale, static_cast<long double>(d->digits()), scale};
}

// A percentage above 100 is a typing slip: it counts as none.
void dropAbove100(double &percent)
{
    if (percent > 100)
        percent = 0;
}

} // namespace

bool computes(const Row &row)
{
    return row.quantity > 0 && row.fee >= 0;
}

RowFigures figuresOf(Row &row)
{
    for (double *percent : {&row.discountPercent, &row.taxPercent, &row.tollPercent, &row.sellerPercent})
        dropAbove100(*percent);
    const TypedQuantity typed = typedQuantity(row.quantity);
    const long double q = typed.value;
    const long double p = row.fee;
    const long double gross = p * typed.digits / typed.scale;
    if (gross < row.discountOfRow)
        row.discountOfRow = 0;
    const long double perUnit = row.discountPerUnit;
    const long double percent = row.discountPercent;
    const long double ofRow = row.discountOfRow;
    const long double discount = gross * percent / 100 + perUnit * q + ofRow;
    // The net amount stays real until its figures are taken from it: the
    // row total adds the truncated tax to it, not to its truncation.
    const long double net = gross - discount;
    RowFigures f;
    f.discount = whole(discount);
    f.net = whole(net);
    f.tax = whole(net * ((static_cast<long double>(row.taxPercent) + row.tollPercent) / 100)
                  + static_cast<long double>(row.taxPerUnit) * q);
    f.total = whole(net + f.tax);
    f.gross = whole(gross);
    return f;
}

qint64 goodsValueOf(const RowFigures &f)
{
    return minus(plus(f.total, f.discount), f.tax);
}

Page pageOf(qint64 rowsTotal, double discountPercent, qint64 discountAmount, double taxPercent)
{
    Page page;
    page.discountPercent = discountPercent > 99 ? 0 : discountPercent;
    page.discountOfPercent = shareOf(rowsTotal, page.discountPercent);
    qint64 amount = minus(rowsTotal, page.discountOfPercent);
    page.discountAmount = amount < discountAmount ? 0 : discountAmount;
    amount = minus(amount, page.discountAmount);
    page.tax = shareOf(amount, taxPercent);
    page.amount = plus(amount, page.tax);
    return page;
}

LineFigures lineOf(qint64 plusFee, double plusPercent, qint64 minusFee, double minusPercent, qint64 rowsTotal,
                   qint64 rowsNet)
{
    LineFigures f;
    f.ofPlusPercent = shareOf(rowsTotal, plusPercent);
    f.ofMinusPercent = shareOf(rowsNet, minusPercent);
    f.plus = plus(plusFee, f.ofPlusPercent);
    f.minus = plus(minusFee, f.ofMinusPercent);
    return f;
}

qint64 shareOf(qint64 base, double percent)
{
    return percent > 0 ? whole(static_cast<long double>(base) * percent / 100) : 0;
}

long double costAtAverage(long double average, long double quantity)
{
    return average * quantity;
}

} // namespace InvoiceAmounts
