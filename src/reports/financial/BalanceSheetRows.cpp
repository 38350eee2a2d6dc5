/*
 * Decides how a balance sheet row is coloured, which selected rows are summed and what a row
 * opens. The three functions keep no state and depend only on their arguments: a row's level, its
 * account id, or the table with the selected positions.
 */
#include "reports/financial/BalanceSheetRows.h"

#include "platform/data/MemoryTable.h"
#include "platform/money/Money.h"

using namespace Qt::Literals::StringLiterals;

GridRowLook BalanceSheetRows::lookOf(qint64 level)
{
    GridRowLook look;
    switch (level) {
    case 0: look.background = QColor(0xFF, 0, 0xFF); break;     // fuchsia
    case 1: look.background = QColor(0, 0x80, 0x80); break;     // teal
    case 2: look.background = QColor(0x80, 0x80, 0); break;     // olive
    default: return look;
    }
    look.text = Qt::white;
    look.selectedText = look.text;
    // darker(130) divides the brightness by 1.3, so teal's 128 falls to about 98 and a selected
    // row still shows its level.
    look.selectedBackground = look.background.darker(130);
    return look;
}

BalanceSheetRows::Sums BalanceSheetRows::levelOneOf(const MemoryTable &table, const QList<int> &positions)
{
    Sums sums;
    const int level = table.fieldIndex(u"Lv_Acc"_s);
    const int now = table.fieldIndex(u"RemainFee_Now"_s);
    const int old = table.fieldIndex(u"RemainFee_Old"_s);
    if (level < 0 || now < 0 || old < 0)
        return sums;
    for (int pos : positions) {
        if (MemoryTable::wholeNumberOf(table.valueAt(pos, level)) != 1)
            continue;
        sums.now = Money::require(Money::add(sums.now, MemoryTable::wholeNumberOf(table.valueAt(pos, now))));
        sums.old = Money::require(Money::add(sums.old, MemoryTable::wholeNumberOf(table.valueAt(pos, old))));
    }
    return sums;
}

// Ids from 1 up are real accounts; -3 is the result row, while 0, -1 or -2 open nothing.
BalanceSheetRows::Drill BalanceSheetRows::drillOf(qint64 accountId)
{
    if (accountId >= 1)
        return Drill::Turnover;
    return accountId == kResultRow ? Drill::ProfitAndLoss : Drill::Nothing;
}
