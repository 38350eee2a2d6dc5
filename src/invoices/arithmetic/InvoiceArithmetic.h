#pragma once

#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceRowSums.h"
#include "invoices/arithmetic/InvoiceTwin.h"
#include "invoices/arithmetic/InvoiceValue.h"

// The amounts of an invoice: each row's discounts, tax and toll, marketer
// share, profits and total, and over the rows the invoice discount and tax,
// the additions and deductions and the amount payable. Each formula is
// evaluated in extended precision and truncated toward zero to whole rials;
// sums are 64-bit and a figure past 64 bits raises AmountOutOfRange, so a
// document with it cannot be saved. No widgets: the form, the save and the
// procedures hand it an InvoiceValue.
class InvoiceArithmetic
{
public:
    explicit InvoiceArithmetic(InvoiceTwin twin) : m_twin(twin) {}

    InvoiceTwin twin() const { return m_twin; }

    // One row (PRO_Calculate_FeeRow without the totals). Percentages above
    // 100 and a row discount above price × quantity are reset in the row.
    // True when the row total is not negative.
    bool calculateRow(InvoiceRow &row) const;

    // A row whose discounts together exceed price × quantity (a price lowered
    // under them since they were given) loses its unit discount, then, if
    // they still do, its whole-row discount: a discount never exceeds its
    // row's amount. Answers whether one went.
    static bool keepDiscountsWithinAmount(InvoiceRow &row);

    InvoiceRowSums sumRows(const QVector<InvoiceRow> &rows) const;

    // The invoice totals (PRO_FeeFinalWork): with allRows every row is
    // computed first and the average cost of the rows is refreshed. The
    // foot texts are read and rewritten as the edits show them; lines
    // without an account are dropped from value.lines.
    void feeFinalWork(InvoiceValue &value, TDetails4ThisWorkSale &totals, bool allRows) const;

    // A percent edit's text: empty or not a number is 0.
    static double percentOf(const QString &text);
    // The shortest decimal text of a percentage, as the edit shows it.
    static QString percentText(double percent);
    // The invoice discount amount's text without separators: empty or not
    // a whole number is 0.
    static qint64 amountOf(const QString &text);

private:
    void computeAmounts(InvoiceRow &row, long double quantity, long double price) const;
    static void computeProfits(InvoiceRow &row, long double quantity);
    static void clearAmounts(InvoiceRow &row);
    static long double averageCostOf(const InvoiceRow &row);

    InvoiceTwin m_twin;
};
