/*
 * Turns stored column values into invoice amounts and accumulates them in the object's public
 * fields. The column lists and the readers form a pair: values are taken by position from an
 * offset, so a change to a list's order must be made in its reader too. addRow builds the row
 * sums, addLine takes its percents from those sums, and finish applies the header's discount and
 * tax and derives the payable amount. A fresh object is needed for each invoice, since nothing
 * resets the sums.
 */
#include "database/procedures/invoices/StoredInvoiceFigures.h"

#include "database/vocabulary/InvoiceAmounts.h"
#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr qint64 kNoGoods = 0;

qint64 plus(qint64 a, qint64 b)
{
    // Every running sum in whole money goes through this checked addition instead of a plain +.
    return Money::require(Money::add(a, b));
}

} // namespace

QString StoredInvoiceFigures::rowColumns()
{
    return u"r.Id_Stuff, r.ValueUnit01, r.Fee, r.Discount01, r.Discount02, r.DisCount03, r.Tax01, r.Tax02, "
           "r.Toll02, r.SellerCent"_s;
}

QString StoredInvoiceFigures::lineColumns()
{
    return u"Id_Acc, IdTafsili, RowDesc, PlusCent, MinusCent, PlusFee, MinusFee"_s;
}

QString StoredInvoiceFigures::footColumns()
{
    return u"Discount01, Discount02, Tax02"_s;
}

namespace {

InvoiceAmounts::Row amountsRow(const QVariantList &values, int first)
{
    // Positions follow rowColumns() but the target struct has another order: Tax02 (7) is passed
    // before Tax01 (6). Position 0, the goods id, is left to the callers.
    const auto at = [&values, first](int i) { return values.at(first + i); };
    return InvoiceAmounts::Row{at(1).toDouble(),   at(2).toDouble(), at(3).toLongLong(),
                               at(4).toDouble(),   at(5).toLongLong(), at(7).toDouble(),
                               at(6).toLongLong(), at(8).toDouble(), at(9).toDouble()};
}

} // namespace

InvoiceAmounts::RowFigures StoredInvoiceFigures::rowOf(const QVariantList &values, int first)
{
    InvoiceAmounts::Row row = amountsRow(values, first);
    // The goods id is tested here because InvoiceAmounts::Row does not carry it.
    if (values.at(first).toLongLong() <= kNoGoods || !InvoiceAmounts::computes(row))
        return {};
    return InvoiceAmounts::figuresOf(row);
}

InvoiceAmounts::RowFigures StoredInvoiceFigures::addRow(const QVariantList &values, int first, double average)
{
    InvoiceAmounts::Row row = amountsRow(values, first);
    if (values.at(first).toLongLong() <= kNoGoods || !InvoiceAmounts::computes(row))
        return {};
    const InvoiceAmounts::RowFigures f = InvoiceAmounts::figuresOf(row);
    gross = plus(gross, f.gross);
    grid = plus(grid, f.total);
    gridWithDiscount = plus(gridWithDiscount, f.net);
    discount = plus(discount, f.discount);
    tax = plus(tax, f.tax);
    // The marketer's share is taken from the row's total, not from its net amount.
    seller = plus(seller, InvoiceAmounts::shareOf(f.total, row.sellerPercent));
    // A goods item without a positive average adds nothing. The sum stays a long double here, and
    // whoever reads it does the rounding.
    if (average > 0)
        averageCost += InvoiceAmounts::costAtAverage(average, row.quantity);
    return f;
}

void StoredInvoiceFigures::addLine(const QVariantList &values, int first)
{
    const auto at = [&values, first](int i) { return values.at(first + i); };
    const qint64 account = at(0).toLongLong();
    if (account < 1)
        return;
    // The columns hold the percents (3, 4) before the amounts (5, 6), while lineOf takes amount
    // then percent for each side. Both row sums must be complete by now, or a percent would be
    // worked out on part of the invoice.
    const InvoiceAmounts::LineFigures f = InvoiceAmounts::lineOf(at(5).toLongLong(), at(3).toDouble(),
                                                                 at(6).toLongLong(), at(4).toDouble(), grid,
                                                                 gridWithDiscount);
    pluss = plus(pluss, f.plus);
    minus = plus(minus, f.minus);
    // A line that comes to nothing on both sides is left out of the additions, so it yields no
    // entry with two zero amounts.
    if (plus(f.plus, f.minus) > 0)
        additions << InvoiceVoucherRows::Addition{{account, at(1).toLongLong()}, at(2).toString().trimmed(), f.plus,
                                                  f.minus};
}

void StoredInvoiceFigures::finish(const QVariantList &values, int first)
{
    // The foot is stored as Discount01, Discount02, Tax02, but pageOf takes Discount02 ahead of
    // Discount01.
    const InvoiceAmounts::Page page = InvoiceAmounts::pageOf(grid, values.at(first + 1).toDouble(),
                                                             values.at(first).toLongLong(),
                                                             values.at(first + 2).toDouble());
    // With a page amount of 1000, additions of 50 and deductions of 20, the payable amount is 1000
    // + 50 - 20 = 1030.
    payable = Money::require(Money::subtract(plus(page.amount, pluss), minus));
    pageDiscount = plus(page.discountAmount, page.discountOfPercent);
    pageTax = page.tax;
    // The page's part is added on top of the rows' sums, so a second call would count it twice.
    discount = plus(discount, pageDiscount);
    tax = plus(tax, pageTax);
}
