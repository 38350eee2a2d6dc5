#pragma once

#include "platform/money/Rounding.h"

#include <QVariant>
#include <QtGlobal>

// The moving-average cost of one goods item, carried movement by movement in
// date and entry order. The goods kardex and the stock recomputation both
// walk a goods item's movements through this one rule:
//
// - Quantities are held exactly in ten-thousandths of the first unit (the
//   four decimals the kardex shows); values in whole rials.
// - The average is remaining value ÷ remaining quantity while the remaining
//   quantity is above 0; at zero or negative stock it is 0.
// - A receipt (purchase, store receipt, made goods, a surplus in a count)
//   comes in at its own unit fee: value += quantity × fee.
// - A receipt at the average (a sales return, a posting store receipt)
//   comes back at the running
//   average, so it leaves the average as it was; at zero or negative stock
//   it comes back at 0.
// - An issue (sale, store issue, consumed material) goes out at the running average: value −= remaining value × quantity ÷
//   remaining quantity. Issuing the whole stock leaves exactly 0 rials. At
//   zero or negative stock the issue is costed at 0.
// - A purchase return goes out at its own fee (the row's OutedFee), never at
//   the average, and so changes the average of the stock that remains; so
//   does a shortage in a count, at the fee the count values it at.
// - A transfer's destination row comes into its store at the value its
//   source row left at (a receipt at a given value); the balance brought
//   forward into a kardex comes in the same way, quantity and value as they
//   stood.
// - Stock may go negative; a later receipt then restarts the average from
//   the remaining value, which may be non-zero at zero quantity.
// - A movement's own fee keeps four decimals of a rial, as production costs
//   carry them; its value is quantity × fee worked exactly and rounded once
//   to whole rials by the rule of its kind (valueRounding), the rule its
//   voucher rounds by. Values at the average are rounded once, half away
//   from zero. A value that leaves 64 bits raises AmountOutOfRange.
class MovingAverageCost
{
public:
    static constexpr qint64 kQuantityScale = 10000;
    // Own fees are held in ten-thousandths of a rial.
    static constexpr qint64 kFeeScale = 10000;

    struct Position
    {
        qint64 quantity = 0;   // ten-thousandths of the first unit
        qint64 value = 0;      // rials
    };

    // How one movement is valued; stored as the kardex's CostRule.
    enum class Rule {
        ReceiptAtOwnFee = 1,
        ReceiptAtAverage = 2,
        IssueAtAverage = 3,
        IssueAtOwnFee = 4,
        ReceiptAtGivenValue = 5,
    };
    static bool isReceipt(Rule rule) { return rule != Rule::IssueAtAverage && rule != Rule::IssueAtOwnFee; }

    MovingAverageCost() = default;
    explicit MovingAverageCost(Position start) : m_position(start) {}

    // Each applies one movement and answers its value in rials (positive).
    // unitFee: whole rials, the value rounded half away from zero.
    qint64 receive(qint64 quantity, qint64 unitFee);
    qint64 receiveAtAverage(qint64 quantity);
    qint64 issue(qint64 quantity);
    qint64 issueAt(qint64 quantity, qint64 unitFee);
    // quantity may be negative here (a balance brought forward below zero).
    qint64 receiveValue(qint64 quantity, qint64 value);
    // The movement by its rule: ownFee (ten-thousandths of a rial) serves the
    // own-fee rules, its value rounded by rounding; givenValue serves the
    // given-value one.
    qint64 apply(Rule rule, qint64 quantity, qint64 ownFee, qint64 givenValue,
                 Rounding::Rule rounding = Rounding::Rule::HalfAwayFromZero);

    // A stored fee (rials, whole or with decimals) in ten-thousandths of a
    // rial, half away from zero; AmountOutOfRange for NaN and figures past
    // 64 bits.
    static qint64 feeOf(const QVariant &stored);
    static double feeText(qint64 fee) { return double(fee) / double(kFeeScale); }
    // The rule quantity × own fee is rounded by for a document kind: a
    // production or separation (67002, 67022) and a stock count (601701)
    // half to the even rial, a purchase or purchase return (7, 16) toward
    // zero, as their vouchers round (the invoice arithmetic truncates the
    // row amounts that the stock side of their vouchers posts); every other
    // kind half away from zero.
    static Rounding::Rule valueRounding(int kind);
    // The own fee (ten-thousandths of a rial) at which quantity (ten-
    // thousandths) moves at exactly value once rounded by rounding, for
    // quantities below ten thousand units; 0 for no quantity.
    static qint64 feeGiving(qint64 value, qint64 quantity, Rounding::Rule rounding);

    Position position() const { return m_position; }
    // The average unit cost, to four decimals; 0 at zero or negative stock.
    double average() const;

    // A stored quantity (a real number of the first unit) in ten-thousandths,
    // half away from zero; AmountOutOfRange for NaN and figures past 64 bits.
    static qint64 quantityOf(double stored);
    static double quantityText(qint64 quantity) { return double(quantity) / double(kQuantityScale); }

private:
    qint64 valueAtAverage(qint64 quantity) const;
    // Moves quantity in or out at quantity × fee ÷ feeScale, worked exactly
    // and rounded once.
    qint64 atOwnFee(Rule rule, qint64 quantity, qint64 fee, qint64 feeScale, Rounding::Rule rounding);
    void add(qint64 quantity, qint64 value);

    Position m_position;
};
