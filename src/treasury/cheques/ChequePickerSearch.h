#pragma once

#include "platform/data/MemoryTable.h"

#include <QString>

// The cheque picker's search: six switches say which columns the typed text
// is looked for in, any one of them matching (OR). Text columns match when
// they contain the text, as typed and without case; the amount matches only
// a text that reads as a whole number above 0, and then exactly. The
// switches are kept between uses as one number of six "1"/"0" digits.
class ChequePickerSearch
{
public:
    struct Switches
    {
        bool number = true;        // Check_ChekNum
        bool acc01 = false;        // Check_Acc01: the bank (received) or receiver (paid)
        bool workDate = false;     // Check_WorkDate
        bool fee = false;          // Check_Fee
        bool dateLastWork = false; // Check_DateLastWork
        bool acc02 = false;        // Check_Acc02: the payer (received) or bank (paid)

        bool operator==(const Switches &) const = default;
    };

    // The fields the switches search, by the kind listed (2 paid, 3 received).
    struct Fields
    {
        QString number = QStringLiteral("ChekNumber");
        QString acc01;
        QString workDate = QStringLiteral("WorkDate");
        QString fee = QStringLiteral("Fee");
        QString dateLastWork = QStringLiteral("DateLastWork");
        QString acc02 = QStringLiteral("Mn_Name");
    };
    static Fields fieldsFor(int kind);

    // "101000": the switches left to right.
    static QString digits(const Switches &s);
    // The number kept for the switches.
    static int stored(const Switches &s);
    // The switches a kept number stands for: its digits right-aligned in six
    // places, so a leading unticked box survives. A number that is no such
    // pattern gives the default (cheque number only).
    static Switches restored(int number);

    // The rows the text finds; empty when no condition applies (an empty
    // text, no box ticked, or only the amount ticked with a text that is no
    // whole number above 0), which shows every row.
    static MemoryTable::RowPredicate predicate(const MemoryTable &rows, const QString &text, const Switches &s,
                                               const Fields &fields);
};
