/*
 * Adds up the debit and credit of the selected rows in of(), and leaves side() and difference() to
 * work out their results from those two sums on each call, so they cannot disagree with them.
 */
#include "reports/common/SelectionSums.h"

#include "database/vocabulary/TurnoverBalance.h"
#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"

QString SelectionSums::side() const
{
    return TurnoverBalance::sideOf(TurnoverBalance::after(0, debit, credit));
}

qint64 SelectionSums::difference() const
{
    return TurnoverBalance::amountOf(TurnoverBalance::after(0, debit, credit));
}

SelectionSums SelectionSums::of(const MemoryTable &table, const QList<int> &positions, const QString &debitField,
                                const QString &creditField)
{
    SelectionSums sums;
    const int debit = table.fieldIndex(debitField);
    const int credit = table.fieldIndex(creditField);
    if (debit < 0 || credit < 0)
        return sums;
    for (const int pos : positions) {
        // A position outside the table is passed over and not counted either.
        if (pos < 0 || pos >= table.RecordCount())
            continue;
        ++sums.count;
        // require() raises when add() overflows, so a sum never wraps into a wrong amount.
        sums.debit = Money::require(Money::add(sums.debit, MemoryTable::wholeNumberOf(table.valueAt(pos, debit))));
        sums.credit = Money::require(Money::add(sums.credit, MemoryTable::wholeNumberOf(table.valueAt(pos, credit))));
    }
    return sums;
}
