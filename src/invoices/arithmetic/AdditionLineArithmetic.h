#pragma once

#include "invoices/TDetails4ThisWorkSale.h"
#include "invoices/arithmetic/InvoiceAdditionLine.h"
#include "invoices/arithmetic/InvoiceTwin.h"

#include <QVector>

// The additions and deductions of an invoice: each line's share of its
// percentages, the two totals and the payable amount they give, and the
// automatic line that rounds the payable amount down. Additions are a
// percentage of the rows' totals with tax, deductions of the rows' net
// amount before tax; neither includes the invoice-level discount or tax.
class AdditionLineArithmetic
{
public:
    explicit AdditionLineArithmetic(InvoiceTwin twin) : m_twin(twin) {}

    // The whole addition and deduction of one line.
    static void calculateLine(InvoiceAdditionLine &line, qint64 feeGrid, qint64 feeGridOnlyWithDisCount);

    // Every line and the totals (PRO_SumFeeMinusPluss). The plain twin drops
    // lines without an account; the detail twin computes the lines with
    // both accounts and drops those lacking one or adding up to nothing.
    // Reads Fee_Grid, Fee_Grid_OnlyWithDisCount and Fee_FinalThisPage.
    void sumFeeMinusPluss(QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals) const;
    // One line and the totals (the plain twin's keys in the line grid);
    // lines without an account from the current one on are dropped.
    void sumOneLine(QVector<InvoiceAdditionLine> &lines, int current, TDetails4ThisWorkSale &totals) const;

    // The totals of the lines and the payable amount (step T).
    static void sumTotals(const QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals);

    enum class RoundingMode { AddNew = 1, RemoveOnly = 2 };
    // PRO_DelOrAdd_Fee4RoundInMinusPluss: with a rounding unit of 10^fee4Round
    // (nothing at all when fee4Round is 0 or less), removes the lines without
    // an account and the old rounding lines, then, with AddNew and a rounding
    // account, appends made (its accounts and description filled by the
    // caller) deducting the payable amount's remainder. The payable and the
    // totals of the additions and deductions follow each line removed and
    // the line added. A rounding line is one on made's account
    // (the detail twin: and on its detail account). True when anything was
    // done.
    bool roundPayable(QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals, int fee4Round,
                      InvoiceAdditionLine made, RoundingMode mode) const;

private:
    bool isRoundingLine(const InvoiceAdditionLine &line, const InvoiceAdditionLine &made) const;
    // The totals without a line taken off the invoice.
    static void leaveOut(const InvoiceAdditionLine &line, TDetails4ThisWorkSale &totals);

    InvoiceTwin m_twin;
};
