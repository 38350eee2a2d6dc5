#pragma once

#include <QtGlobal>

// The formulas every amount of an invoice comes from: a goods row's gross
// amount, discounts, tax and toll and total; over the rows the invoice
// discount and tax; an addition or deduction line's share of the rows. The
// invoice forms work with them, and so do the stored invoice's voucher and
// payable amount, so that an invoice shows, stores, lists, settles and posts
// one figure. Each formula is evaluated in extended precision from the
// row's real price and quantity and truncated toward zero to whole rials,
// once; a figure past 64 bits raises AmountOutOfRange.
namespace InvoiceAmounts {

// A goods row's inputs. A typing slip (a percentage above 100, a row
// discount above price × quantity) is reset to 0 here, in the row.
struct Row
{
    long double quantity = 0;        // in the small unit
    long double fee = 0;             // unit price; may carry a fraction
    qint64 discountPerUnit = 0;
    double discountPercent = 0;
    qint64 discountOfRow = 0;
    double taxPercent = 0;
    qint64 taxPerUnit = 0;
    double tollPercent = 0;
    double sellerPercent = 0;
};

struct RowFigures
{
    qint64 gross = 0;        // price × quantity
    qint64 discount = 0;     // every discount of the row
    qint64 net = 0;          // after the discounts, before tax
    qint64 tax = 0;          // tax and toll
    qint64 total = 0;        // the row total
};

// A row with a positive quantity and a price not below 0; any other row
// computes nothing and all its amounts are 0.
bool computes(const Row &row);

// The figures of a row that computes.
RowFigures figuresOf(Row &row);

// The row's part of the invoice's goods value: its total with its discount
// put back and its tax taken off. The goods value row of an invoice's
// voucher carries what balances the payable, the discounts, the tax and the
// lines, which is the sum of these over the rows, each as its truncated
// figures make it; a purchase row comes into stock at this value, so that
// the stock account and the kardex agree to the rial.
qint64 goodsValueOf(const RowFigures &f);

// The invoice amount before additions and deductions, from the rows'
// totals: a discount percent above 99 counts as none, a discount amount
// above what the percent leaves is dropped, the tax percent is taken on
// what both discounts leave.
struct Page
{
    qint64 discountOfPercent = 0;
    qint64 discountAmount = 0;       // as taken: 0 when dropped
    double discountPercent = 0;      // as taken
    qint64 tax = 0;
    qint64 amount = 0;
};
Page pageOf(qint64 rowsTotal, double discountPercent, qint64 discountAmount, double taxPercent);

// An addition percent is of the rows' totals, a deduction percent of their
// net amounts before tax.
struct LineFigures
{
    qint64 ofPlusPercent = 0;
    qint64 ofMinusPercent = 0;
    qint64 plus = 0;                 // the amount and the percent's share
    qint64 minus = 0;
};
LineFigures lineOf(qint64 plusFee, double plusPercent, qint64 minusFee, double minusPercent, qint64 rowsTotal,
                   qint64 rowsNet);

// The percent of a base, truncated; none for a percent not above 0.
qint64 shareOf(qint64 base, double percent);

// What a goods row's goods cost at their average purchase price: the
// quantity at the average, whatever the row's discounts (they lower what the
// goods sell for, not what they cost). The kardex takes the goods out of
// stock at this value, so the cost of goods sold and the stock accounts
// move by it too. Not truncated: the invoice sums its rows first.
long double costAtAverage(long double average, long double quantity);

} // namespace InvoiceAmounts
