#pragma once

#include <QtGlobal>
#include <optional>

class MemoryTable;

// How the rows of a voucher are typed, without a screen: which cell Enter
// leads to, what "+" does to an amount, whether a row may take a typed
// character, and the difference moved into a row. Columns are counted from
// 1 as the grid shows them: 1 and 2 the account, 3 the description, 4 debit,
// 5 credit, 6 and 7 the cost centre, 8 and 9 the project.
class VoucherRowRules
{
public:
    enum class Go { Column, NextRow, AccountPicker, Descriptions, Stay };
    struct Step
    {
        Go go = Go::Stay;
        int column = 0;
    };
    struct Shown
    {
        bool costCentre = true;   // column 6
        bool project = true;      // column 8
    };

    static bool hasAccount(const MemoryTable &rows);
    static bool isComplete(const MemoryTable &rows);
    // 0 a row made here, 1 drawn as automatic, 2 and above locked for typing.
    static int sourceKind(const MemoryTable &rows);

    // Where Enter leads from a cell of the current row.
    static Step afterEnter(const MemoryTable &rows, int column, bool filled, Shown shown);
    // After the cost-centre picker chose: the project when shown, else the next row.
    static Step afterCostCentre(Shown shown);

    // "+" in an amount cell: the amount times 1000 while it is at most
    // 999,999,999; nothing above that.
    static std::optional<qint64> timesThousand(qint64 amount);
    // A digit typed after the amount already shown; nothing when the result
    // would leave the 64-bit range.
    static std::optional<qint64> withDigit(qint64 amount, int digit);
    // The side of the current row that may take characters: none without an
    // account or when the other side holds an amount.
    static bool amountTakesKeys(const MemoryTable &rows, bool debitSide);

    // F4: the current row's amounts become what balances the voucher.
    static void moveDifference(MemoryTable &rows);
};
