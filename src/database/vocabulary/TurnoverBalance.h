#pragma once

#include <QString>
#include <QtGlobal>

// The running balance of a turnover: credit minus debit, shown as an amount
// without sign beside its side, "بس" above 0, "بد" below 0 and "--" at 0.
namespace TurnoverBalance {

QString sideOf(qint64 balance);
qint64 amountOf(qint64 balance);   // the balance without its sign
// The balance after a row: credit minus debit added to the balance before;
// a figure past 64 bits raises AmountOutOfRange.
qint64 after(qint64 before, qint64 debit, qint64 credit);

} // namespace TurnoverBalance
