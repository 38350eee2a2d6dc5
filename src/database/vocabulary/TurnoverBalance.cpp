/*
 * Splits a signed balance into side and unsigned amount, and advances it row by row with checked
 * arithmetic.
 */
#include "database/vocabulary/TurnoverBalance.h"

#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;

namespace TurnoverBalance {

QString sideOf(qint64 balance)
{
    if (balance > 0)
        return u"بس"_s;
    if (balance < 0)
        return u"بد"_s;
    return u"--"_s;
}

qint64 amountOf(qint64 balance)
{
    // Subtraction is checked because the lowest 64-bit value has no positive counterpart.
    return balance < 0 ? Money::require(Money::subtract(0, balance)) : balance;
}

qint64 after(qint64 before, qint64 debit, qint64 credit)
{
    return Money::require(Money::add(before, Money::require(Money::subtract(credit, debit))));
}

} // namespace TurnoverBalance
