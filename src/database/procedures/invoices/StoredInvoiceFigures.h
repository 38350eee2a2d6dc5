#pragma once

#include "database/vocabulary/InvoiceAmounts.h"
#include "database/vocabulary/InvoiceVoucherRows.h"

#include <QList>
#include <QString>
#include <QVariantList>
#include <QtGlobal>

// The figures of a stored invoice, worked out from its goods rows, its
// additions and deductions lines and its header's discount and tax with the
// invoice arithmetic (InvoiceAmounts), so that they are the figures the
// invoice form showed when it saved: per row the net amount after the
// discounts, truncated once, with its tax; over the rows the invoice
// discount and tax; the lines' amounts and percents. The rows go in first,
// then the lines (their percents are of the rows), then the foot. A line
// counts when it names its account: the forms keep no other.
class StoredInvoiceFigures
{
public:
    // The columns addRow reads, in its order (a goods row "r").
    static QString rowColumns();
    // The columns addLine reads, in its order.
    static QString lineColumns();
    // The header's columns finish reads, in its order.
    static QString footColumns();
    // How many columns each of those lists names.
    static constexpr int kRowColumns = 10;
    static constexpr int kLineColumns = 7;
    static constexpr int kFootColumns = 3;

    // A goods row from the row columns starting at first; average is the
    // goods item's moving-average purchase price. Answers the row's own
    // figures, as rowOf() gives them.
    InvoiceAmounts::RowFigures addRow(const QVariantList &values, int first, double average = 0);
    // The figures of one goods row alone, read as addRow reads it; a row
    // without goods or that computes nothing has all its amounts 0.
    static InvoiceAmounts::RowFigures rowOf(const QVariantList &values, int first);
    void addLine(const QVariantList &values, int first);
    void finish(const QVariantList &values, int first);

    qint64 gross = 0;               // rows' price × quantity
    qint64 grid = 0;                // rows' totals
    qint64 gridWithDiscount = 0;    // rows' net amounts before tax
    qint64 discount = 0;            // the rows' and, once finished, the page's
    qint64 tax = 0;                 // the rows' and, once finished, the page's
    qint64 pageDiscount = 0;        // the header's own discount, once finished
    qint64 pageTax = 0;             // the header's own tax, once finished
    qint64 seller = 0;              // the marketer's share of the row totals
    long double averageCost = 0;
    qint64 pluss = 0;
    qint64 minus = 0;
    qint64 payable = 0;
    QList<InvoiceVoucherRows::Addition> additions;
};
