/*
 * Works out what an invoice's additions and deductions come to and rounds the payable amount with
 * a line of its own. calculateLine sets the figures of one line from the grid totals, and
 * sumTotals adds those figures up into the payable, so lines have to be calculated before they are
 * summed. roundPayable starts from totals that are already there and adjusts them line by line,
 * through leaveOut for removed lines, instead of summing afresh. The twin decides which lines are
 * dropped and which count as rounding lines.
 */
#include "invoices/arithmetic/AdditionLineArithmetic.h"

#include "database/vocabulary/InvoiceAmounts.h"
#include "platform/money/Money.h"

#include <algorithm>

void AdditionLineArithmetic::calculateLine(InvoiceAdditionLine &line, qint64 feeGrid, qint64 feeGridOnlyWithDisCount)
{
    const InvoiceAmounts::LineFigures f = InvoiceAmounts::lineOf(line.PlusFee, line.PlusCent, line.MinusFee,
                                                                 line.MinusCent, feeGrid, feeGridOnlyWithDisCount);
    line.Fee_CentMinus = f.ofMinusPercent;
    line.Fee_CentPlus = f.ofPlusPercent;
    line.AllFeeMinus = f.minus;
    line.AllFeePluss = f.plus;
}

void AdditionLineArithmetic::sumFeeMinusPluss(QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals) const
{
    if (m_twin == InvoiceTwin::Plain) {
        lines.removeIf([](const InvoiceAdditionLine &l) { return l.Id_Acc < 1; });
        for (InvoiceAdditionLine &line : lines)
            calculateLine(line, totals.Fee_Grid, totals.Fee_Grid_OnlyWithDisCount);
    } else {
        for (InvoiceAdditionLine &line : lines)
            if (line.Id_Acc > 0 && line.Id_Acc02 > 0)
                calculateLine(line, totals.Fee_Grid, totals.Fee_Grid_OnlyWithDisCount);
        // Dropping has to follow the calculation here, since the test reads the AllFee figures
        // just worked out.
        lines.removeIf([](const InvoiceAdditionLine &l) {
            return l.Id_Acc < 1 || l.Id_Acc02 < 1 || Money::require(Money::add(l.AllFeeMinus, l.AllFeePluss)) <= 0;
        });
    }
    sumTotals(lines, totals);
}

void AdditionLineArithmetic::sumOneLine(QVector<InvoiceAdditionLine> &lines, int current,
                                        TDetails4ThisWorkSale &totals) const
{
    // Lines left without an account from the current one on go first.
    for (int i = lines.size() - 1; i >= qMax(current, 0); --i)
        if (lines.at(i).Id_Acc == 0)
            lines.removeAt(i);
    // If the current line was itself dropped, the next one left has moved to its index and is
    // calculated instead; past the end no line is calculated.
    if (current >= 0 && current < lines.size() && lines.at(current).Id_Acc > 0)
        calculateLine(lines[current], totals.Fee_Grid, totals.Fee_Grid_OnlyWithDisCount);
    sumTotals(lines, totals);
}

void AdditionLineArithmetic::sumTotals(const QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals)
{
    Money::Sum minus;
    Money::Sum pluss;
    for (const InvoiceAdditionLine &line : lines) {
        minus.add(line.AllFeeMinus);
        pluss.add(line.AllFeePluss);
    }
    totals.Fee_AllMinus = Money::require(minus.value());
    totals.Fee_AllPluss = Money::require(pluss.value());
    // A page total of 1000 with additions of 50 and deductions of 30 gives 1020 to pay.
    totals.Fee_FinalForPayment = Money::require(
        Money::subtract(Money::require(Money::add(totals.Fee_FinalThisPage, totals.Fee_AllPluss)), totals.Fee_AllMinus));
}

bool AdditionLineArithmetic::isRoundingLine(const InvoiceAdditionLine &line, const InvoiceAdditionLine &made) const
{
    if (line.Id_Acc == 0)
        return true;
    if (m_twin == InvoiceTwin::Plain)
        return line.Id_Acc == made.Id_Acc;
    return line.Id_Acc == made.Id_Acc && line.IdTafsili == made.IdTafsili;
}

bool AdditionLineArithmetic::roundPayable(QVector<InvoiceAdditionLine> &lines, TDetails4ThisWorkSale &totals,
                                          int fee4Round, InvoiceAdditionLine made, RoundingMode mode) const
{
    if (fee4Round <= 0)
        return false;
    // The setting is one digit; 10^9 is the largest unit and its remainder
    // fits 32 bits.
    qint64 unit = 1;
    for (int i = 0; i < std::min(fee4Round, 9); ++i)
        unit *= 10;
    // The totals follow every line removed and added, so that the payable,
    // the additions and the deductions the voucher balances on stay one set
    // of figures.
    lines.removeIf([&](const InvoiceAdditionLine &l) {
        if (!isRoundingLine(l, made))
            return false;
        leaveOut(l, totals);
        return true;
    });
    if (made.Id_Acc <= 0 || mode != RoundingMode::AddNew)
        return true;
    // Old rounding lines have to be out by now, or the payable would already be round and leave
    // nothing to deduct. With fee4Round 3 the unit is 1000, so 123456 gives 456 and leaves 123000;
    // -1250 with a unit of 100 gives -50 and leaves -1200. A remainder of 0 still adds a line.
    const qint64 remainder = totals.Fee_FinalForPayment % unit;   // takes the payable's sign
    made.rowId = 0;
    made.PlusCent = 0;
    made.PlusFee = 0;
    made.MinusCent = 0;
    // With both percentages at 0 the fixed amount is the line's whole deduction, which is why
    // AllFeeMinus gets the same figure without calculateLine.
    made.MinusFee = remainder;
    made.Fee_CentPlus = 0;
    made.Fee_CentMinus = 0;
    made.AllFeePluss = 0;
    made.AllFeeMinus = remainder;
    lines.append(made);
    totals.Fee_AllMinus = Money::require(Money::add(totals.Fee_AllMinus, remainder));
    totals.Fee_FinalForPayment -= remainder;
    return true;
}

// Taking a line off turns its effect around: without a deduction of 456, a payable of 123000 is
// 123456 again. This relies on the line's AllFee figures being the ones the totals were summed
// from.
void AdditionLineArithmetic::leaveOut(const InvoiceAdditionLine &line, TDetails4ThisWorkSale &totals)
{
    totals.Fee_AllPluss = Money::require(Money::subtract(totals.Fee_AllPluss, line.AllFeePluss));
    totals.Fee_AllMinus = Money::require(Money::subtract(totals.Fee_AllMinus, line.AllFeeMinus));
    totals.Fee_FinalForPayment = Money::require(Money::add(
        Money::require(Money::subtract(totals.Fee_FinalForPayment, line.AllFeePluss)), line.AllFeeMinus));
}
